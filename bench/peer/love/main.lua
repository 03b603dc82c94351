-- The peer workload written for LOVE 11, the same as `wbpeer sprites N`: N
-- sprites of one 64 x 64 texture, alpha-blended, each running a looping
-- ping-pong move of 200 units (legs of 1.0 to 1.6 s) and a repeating full turn
-- in 2 s, stepped by tweens that pass their unused time on. Fixed 1/60 s step,
-- vsync off, warm-up frames then measured frames; prints one JSON line with
-- every measured frame's update, draw and whole time in ms.
--   love bench/peer/love N [WARMUP [FRAMES [flat|objects]]]
-- `flat` (the default) steps plain arrays in one loop, as one would write it
-- for LuaJIT; `objects` steps tween objects through metatables, the way our
-- engine is built.

-- A tween that adds `by` to a property over `duration` seconds, in increments.
local By = {}
By.__index = By
local function by(duration, field, amount)
    return setmetatable({duration = duration, field = field, amount = amount, elapsed = 0, done = 0}, By)
end
function By:start() self.elapsed, self.done = 0, 0 end
-- Advances by at most dt; returns finished and the time left over.
function By:step(node, dt)
    local need = self.duration - self.elapsed
    local finished = dt + 1e-9 >= need
    local p
    if finished then
        dt = math.max(0, dt - need); self.elapsed = self.duration; p = 1
    else
        self.elapsed = self.elapsed + dt; dt = 0; p = self.elapsed / self.duration
    end
    node[self.field] = node[self.field] + self.amount * (p - self.done)
    self.done = p
    return finished, dt
end

-- Steps run one after another, leftover time flowing into the next.
local Sequence = {}
Sequence.__index = Sequence
local function sequence(...) return setmetatable({steps = {...}, index = 1}, Sequence) end
function Sequence:start() self.index = 1; self.steps[1]:start() end
function Sequence:step(node, dt)
    while self.index <= #self.steps do
        local finished
        finished, dt = self.steps[self.index]:step(node, dt)
        if not finished then return false, 0 end
        self.index = self.index + 1
        if self.index <= #self.steps then self.steps[self.index]:start() end
    end
    return true, dt
end

-- Restarts its inner action whenever it finishes.
local Forever = {}
Forever.__index = Forever
local function forever(inner) inner:start(); return setmetatable({inner = inner}, Forever) end
function Forever:step(node, dt)
    while true do
        local finished
        finished, dt = self.inner:step(node, dt)
        if not finished then return false, 0 end
        self.inner:start()
        if dt <= 0 then return false, 0 end
    end
end

local function populate(count)
    local sprites = {}
    for i = 0, count - 1 do
        local leg = 1.0 + (i % 7) * 0.1
        sprites[#sprites + 1] = {
            x = (i * 37) % 897, y = (i * 61) % 641, rotation = 0,
            actions = {forever(sequence(by(leg, "x", 200), by(leg, "x", -200))),
                       forever(by(2.0, "rotation", 2 * math.pi))},
        }
    end
    return sprites
end

-- The same field as plain arrays: per sprite its position, turn, current leg
-- (its direction in `sign`) and the time and progress of both tweens.
local function populateFlat(count)
    local f = {count = count, x = {}, y = {}, rotation = {}, leg = {}, sign = {},
               moveElapsed = {}, moveDone = {}, turnElapsed = {}, turnDone = {}}
    for i = 1, count do
        local k = i - 1
        f.x[i], f.y[i], f.rotation[i] = (k * 37) % 897, (k * 61) % 641, 0
        f.leg[i], f.sign[i] = 1.0 + (k % 7) * 0.1, 1
        f.moveElapsed[i], f.moveDone[i], f.turnElapsed[i], f.turnDone[i] = 0, 0, 0, 0
    end
    return f
end

local TURN_SECONDS, TURN = 2.0, 2 * math.pi

-- One frame of both tweens of every sprite, leftover time flowing into the
-- next leg or turn, with the same rule as By:step.
local function stepFlat(f, dt)
    local x, rotation, leg, sign = f.x, f.rotation, f.leg, f.sign
    local moveElapsed, moveDone, turnElapsed, turnDone = f.moveElapsed, f.moveDone, f.turnElapsed, f.turnDone
    for i = 1, f.count do
        local t, duration = dt, leg[i]
        while true do
            local need = duration - moveElapsed[i]
            if t + 1e-9 >= need then
                t = math.max(0, t - need)
                x[i] = x[i] + 200 * sign[i] * (1 - moveDone[i])
                sign[i], moveElapsed[i], moveDone[i] = -sign[i], 0, 0
                if t <= 0 then break end
            else
                local e = moveElapsed[i] + t
                local p = e / duration
                x[i] = x[i] + 200 * sign[i] * (p - moveDone[i])
                moveElapsed[i], moveDone[i] = e, p
                break
            end
        end
        t = dt
        while true do
            local need = TURN_SECONDS - turnElapsed[i]
            if t + 1e-9 >= need then
                t = math.max(0, t - need)
                rotation[i] = rotation[i] + TURN * (1 - turnDone[i])
                turnElapsed[i], turnDone[i] = 0, 0
                if t <= 0 then break end
            else
                local e = turnElapsed[i] + t
                local p = e / TURN_SECONDS
                rotation[i] = rotation[i] + TURN * (p - turnDone[i])
                turnElapsed[i], turnDone[i] = e, p
                break
            end
        end
    end
end

local function series(name, values)
    local parts = {}
    for i, v in ipairs(values) do parts[i] = string.format("%.4f", v) end
    return string.format('"%s":[%s]', name, table.concat(parts, ","))
end

function love.run()
    local args = love.arg.parseGameArguments(arg)
    local count = tonumber(args[1]) or 1000
    local warmup = tonumber(args[2]) or 60
    local frames = tonumber(args[3]) or 600
    local style = args[4] or "flat"
    local image = love.graphics.newImage("sprite.png")
    local step, drawAll
    if style == "objects" then
        local sprites = populate(count)
        step = function(dt)
            for _, s in ipairs(sprites) do
                for _, a in ipairs(s.actions) do a:step(s, dt) end
            end
        end
        drawAll = function()
            for _, s in ipairs(sprites) do
                love.graphics.draw(image, s.x, 640 - s.y, s.rotation, 1, 1, 32, 32)
            end
        end
    else
        local f = populateFlat(count)
        step = function(dt) stepFlat(f, dt) end
        drawAll = function()
            local x, y, rotation = f.x, f.y, f.rotation
            for i = 1, f.count do
                love.graphics.draw(image, x[i], 640 - y[i], rotation[i], 1, 1, 32, 32)
            end
        end
    end
    local dt = 1 / 60
    local update, draw, whole = {}, {}, {}
    local frame = 0
    return function()
        love.event.pump()
        for name in love.event.poll() do
            if name == "quit" then return 1 end
        end
        local t0 = love.timer.getTime()
        step(dt)
        local t1 = love.timer.getTime()
        love.graphics.clear(0, 0, 0, 1)
        drawAll()
        love.graphics.present()
        local t2 = love.timer.getTime()
        frame = frame + 1
        if frame > warmup then
            update[#update + 1] = (t1 - t0) * 1000
            draw[#draw + 1] = (t2 - t1) * 1000
            whole[#whole + 1] = (t2 - t0) * 1000
        end
        if frame >= warmup + frames then
            io.write(string.format('{"peer":"love","workload":"sprites","style":"%s","count":%d,"renderer":"%s",%s,%s,%s}\n',
                style, count, select(1, love.graphics.getRendererInfo()), series("update", update), series("draw", draw),
                series("frame", whole)))
            io.flush()
            return 0
        end
    end
end
