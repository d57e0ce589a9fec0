// Resources.cpp -- the asset root and the built-in text loader.
#include "engine/assets/Resources.h"

#include "engine/core/Error.h"
#include "engine/platform/FileIO.h"

namespace engine {
namespace {
// Resource paths become files under one root here, and the loader and cache tables behind the
// templated Load are kept as function-local statics. Being built on first use, they are ready for
// registrars such as kTextLoader, which run during static initialization. A missing text file
// gives null, while one that exists but cannot be read throws.
std::filesystem::path& rootPath() {
    static std::filesystem::path r = "assets";
    return r;
}

const bool kTextLoader = [] {
    Resources::RegisterLoader<TextAsset>([](const std::string& path) -> std::shared_ptr<TextAsset> {
        auto file = Resources::FileFor(path, ".txt");
        if (file.empty()) return nullptr;
        FileIO::ReadError error;
        auto text = FileIO::ReadText(file, &error);
        if (!text) throw Error(error.why);
        auto t = std::make_shared<TextAsset>();
        t->text = std::move(*text);
        return t;
    });
    return true;
}();
}  // namespace

void Resources::SetRoot(const std::filesystem::path& root) {
    rootPath() = root;
    // Cache keys hold type and path but not the root, so old entries would hide files under the
    // new root.
    ClearCache();
}

const std::filesystem::path& Resources::root() { return rootPath(); }

std::filesystem::path Resources::FileFor(const std::string& path, const char* extension) {
    // Resource paths stay inside the asset root.
    if (path.empty() || path.find("..") != std::string::npos || path.front() == '/') return {};
    auto file = rootPath() / (path + extension);
    std::error_code ec;
    // With the error_code overload, a failed file query counts as absent instead of throwing.
    return std::filesystem::is_regular_file(file, ec) ? file : std::filesystem::path{};
}

std::map<std::type_index, Resources::AnyLoader>& Resources::loaders() {
    static std::map<std::type_index, AnyLoader> l;
    return l;
}

std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>>& Resources::cache() {
    static std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> c;
    return c;
}

}  // namespace engine
