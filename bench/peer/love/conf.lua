-- The LOVE side of the drawing peer: a 1096 x 640 window, vsync off, nothing
-- but graphics and the window.
function love.conf(t)
    t.identity = "wbpeer"
    t.window.title = "wbpeer-love"
    t.window.width = 1096
    t.window.height = 640
    t.window.vsync = 0
    t.modules.audio = false
    t.modules.sound = false
    t.modules.joystick = false
    t.modules.physics = false
    t.modules.touch = false
    t.modules.video = false
end
