// Resources.h -- loading by resource path under the asset root; missing resources are null, never an error.
#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

// The bytes of "<path>.txt".
struct TextAsset {
    std::string text;
    std::vector<uint8_t> bytes() const { return {text.begin(), text.end()}; }
};

class Resources {
public:
    static void SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& root();
    // The file for a resource path and an extension ("ConfigTable/Vehicle", ".txt"); empty if it is absent.
    static std::filesystem::path FileFor(const std::string& path, const char* extension);

    // A loader makes a T from a resource path, or returns null when the resource does not exist.
    template <class T>
    using Loader = std::function<std::shared_ptr<T>(const std::string& path)>;
    template <class T>
    static void RegisterLoader(Loader<T> loader) {
        loaders()[std::type_index(typeid(T))] = [loader](const std::string& p) -> std::shared_ptr<void> {
            return loader(p);
        };
    }
    // Cached: the same path gives the same object for the run.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        auto key = std::make_pair(std::type_index(typeid(T)), path);
        auto& c = cache();
        auto it = c.find(key);
        if (it != c.end()) return std::static_pointer_cast<T>(it->second);
        auto lit = loaders().find(std::type_index(typeid(T)));
        if (lit == loaders().end()) return nullptr;
        auto obj = lit->second(path);
        if (obj) c[key] = obj;
        return std::static_pointer_cast<T>(obj);
    }
    static void ClearCache() { cache().clear(); }

private:
    using AnyLoader = std::function<std::shared_ptr<void>(const std::string&)>;
    static std::map<std::type_index, AnyLoader>& loaders();
    static std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>>& cache();
};

}  // namespace engine
