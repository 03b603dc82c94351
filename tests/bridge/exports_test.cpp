// The library's exported names: the platform glue finds the bridge, the music
// setting, the splash sprite and the start hook by their plain C names, so they
// must sit undecorated in the dynamic symbol table of the built library.
#include <gtest/gtest.h>

#include <cxxabi.h>
#include <dlfcn.h>
#include <elf.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bridge/private_message.h"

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

// The file of the shared library that holds the bridge in this process.
std::string gameLibraryPath() {
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&privateMessage), &info) || !info.dli_fname) return {};
    return info.dli_fname;
}

TEST(Exports, PlainNamesStandInTheGameLibrarysDynamicSymbolTable) {
    std::string path = gameLibraryPath();
    ASSERT_NE(path.find("libwhiskerbay.so"), std::string::npos) << path;
    auto symbols = dynamicSymbols(path);
    ASSERT_FALSE(symbols.empty()) << "no dynamic symbols read from " << path;

    const std::map<std::string, unsigned char> plain = {
        {"privateMessage", STT_FUNC}, {"logScreen", STT_FUNC},      {"LogEvent", STT_FUNC},
        {"getMusicState", STT_FUNC},  {"setMusicState", STT_FUNC},  {"whiskerbayStart", STT_FUNC},
        {"musicState", STT_OBJECT},   {"spritebg", STT_OBJECT},
    };
    for (const auto& [name, type] : plain) {
        auto it = symbols.find(name);
        ASSERT_NE(it, symbols.end()) << name << " is not exported under its plain name";
        EXPECT_EQ(it->second.type, type) << name;
    }

    std::vector<std::string> helpers;
    for (const auto& [name, sym] : symbols)
        if (name.rfind("_Z", 0) == 0 && demangled(name).rfind("AllHelper::", 0) == 0) helpers.push_back(demangled(name));
    EXPECT_EQ(helpers.size(), 2u);
    auto exported = [&](const std::string& prefix) {
        for (const auto& h : helpers)
            if (h.rfind(prefix, 0) == 0) return true;
        return false;
    };
    EXPECT_TRUE(exported("AllHelper::HandleMessage(std::")) << ::testing::PrintToString(helpers);
    EXPECT_TRUE(exported("AllHelper::RemoveAtIndex(int)")) << ::testing::PrintToString(helpers);
}

}  // namespace
