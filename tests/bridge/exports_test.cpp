// The game library's exported names: the platform glue finds the bridge, the
// music setting, the splash sprite and the start hook by their plain C names,
// the launcher finds the desktop entry, and nothing else of the game or the
// engine leaks into the dynamic symbol table.
#include <gtest/gtest.h>

#include <cxxabi.h>
#include <elf.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

struct Exported {
    unsigned char type;  // STT_FUNC, STT_OBJECT
};

// Defined global symbols of the dynamic symbol table of a 64-bit ELF file.
std::map<std::string, Exported> dynamicSymbols(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::map<std::string, Exported> out;
    if (bytes.size() < sizeof(Elf64_Ehdr) || std::memcmp(bytes.data(), ELFMAG, SELFMAG) != 0 ||
        bytes[EI_CLASS] != ELFCLASS64)
        return out;
    auto at = [&](std::size_t offset, auto* value) {
        if (offset + sizeof(*value) <= bytes.size()) std::memcpy(value, bytes.data() + offset, sizeof(*value));
        return offset + sizeof(*value) <= bytes.size();
    };
    Elf64_Ehdr header;
    at(0, &header);
    std::vector<Elf64_Shdr> sections(header.e_shnum);
    for (std::size_t i = 0; i < sections.size(); ++i)
        if (!at(header.e_shoff + i * header.e_shentsize, &sections[i])) return out;
    for (const auto& table : sections) {
        if (table.sh_type != SHT_DYNSYM || table.sh_link >= sections.size() || table.sh_entsize == 0) continue;
        const Elf64_Shdr& names = sections[table.sh_link];
        for (std::size_t i = 0; i < table.sh_size / table.sh_entsize; ++i) {
            Elf64_Sym sym;
            if (!at(table.sh_offset + i * table.sh_entsize, &sym)) break;
            bool global = ELF64_ST_BIND(sym.st_info) == STB_GLOBAL || ELF64_ST_BIND(sym.st_info) == STB_WEAK;
            if (sym.st_shndx == SHN_UNDEF || !global || sym.st_name >= names.sh_size) continue;
            out[std::string(bytes.data() + names.sh_offset + sym.st_name)] = {
                static_cast<unsigned char>(ELF64_ST_TYPE(sym.st_info))};
        }
    }
    return out;
}

std::string demangled(const std::string& name) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 ? text.get() : name;
}

TEST(Exports, TheGameLibraryExportsExactlyItsEntryPoints) {
    auto symbols = dynamicSymbols(WB_GAME_LIBRARY);
    ASSERT_FALSE(symbols.empty()) << "no dynamic symbols read from " << WB_GAME_LIBRARY;
    std::map<std::string, unsigned char> exported;
    for (const auto& [name, sym] : symbols) exported[demangled(name)] = sym.type;

    // The C names stand undecorated; the three C++ entries under their own names.
    const std::map<std::string, unsigned char> expected = {
        {"whiskerbayStart", STT_FUNC},
        {"whiskerbayDesktopMain", STT_FUNC},
        {"privateMessage", STT_FUNC},
        {"logScreen", STT_FUNC},
        {"LogEvent", STT_FUNC},
        {"getMusicState", STT_FUNC},
        {"setMusicState", STT_FUNC},
        {"musicState", STT_OBJECT},
        {"spritebg", STT_OBJECT},
        {"AllHelper::HandleMessage(" + demangled(typeid(std::string).name()) + ")", STT_FUNC},
        {"AllHelper::RemoveAtIndex(int)", STT_FUNC},
        {"Reward_Video::gameTestMethod(engine::Node*, engine::Value const&)", STT_FUNC},
    };
    EXPECT_EQ(exported, expected);
}

}  // namespace
