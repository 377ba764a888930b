#include "tests/playtest/paths.h"

#include "engine/scene/scenes.h"
#include "tests/playtest/session.h"

#include <charconv>
#include <map>

namespace Playtest {
namespace {

// The roots of every loaded scene, in order.
std::vector<Engine::Object*> AllRoots() {
    std::vector<Engine::Object*> roots;
    for (const auto& scene : Engine::Shared<Engine::Scenes>().All())
        roots.insert(roots.end(), scene->Roots().begin(), scene->Roots().end());
    return roots;
}

// The name of the object that is the `rank`th of that name among its siblings.
std::string RankedName(const std::string& name, int rank) {
    return rank <= 1 ? name : fmt::format("{}#{}", name, rank);
}

// The names by which `siblings` are told apart, in their order.
std::vector<std::string> UniqueNames(const std::vector<Engine::Object*>& siblings) {
    std::map<std::string_view, int> seen;
    std::vector<std::string> names;
    names.reserve(siblings.size());
    for (const Engine::Object* sibling : siblings) {
        const int rank = ++seen[sibling->Name()];
        names.push_back(RankedName(sibling->Name(), rank));
    }
    return names;
}

Engine::Object* NthNamed(const std::vector<Engine::Object*>& siblings, std::string_view name, int rank) {
    for (Engine::Object* sibling : siblings)
        if (sibling->Name() == name && --rank == 0)
            return sibling;
    return nullptr;
}

// The object that one name of a path picks out among `siblings`: "Grass" the first so named, "Grass#3" the third.
// A name that itself holds a '#' is still found when no rank reading of it matches.
Engine::Object* Pick(const std::vector<Engine::Object*>& siblings, std::string_view name) {
    if (const std::size_t mark = name.rfind('#'); mark != std::string_view::npos) {
        const std::string_view digits = name.substr(mark + 1);
        int rank = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), rank);
        if (error == std::errc{} && end == digits.data() + digits.size() && rank >= 2)
            if (Engine::Object* ranked = NthNamed(siblings, name.substr(0, mark), rank))
                return ranked;
    }
    return NthNamed(siblings, name, 1);
}

const std::vector<Engine::Object*>& SiblingsOf(const Engine::Object& object, std::vector<Engine::Object*>& roots) {
    if (const Engine::Object* parent = object.Parent())
        return parent->Children();
    roots = AllRoots();
    return roots;
}

void VisitBelow(const std::vector<Engine::Object*>& siblings, const std::string& parentPath, int depth,
                const std::function<void(const Engine::Object&, const std::string&, int)>& visit) {
    const std::vector<std::string> names = UniqueNames(siblings);
    for (std::size_t index = 0; index < siblings.size(); ++index) {
        const std::string path = parentPath.empty() ? names[index] : parentPath + '/' + names[index];
        visit(*siblings[index], path, depth);
        VisitBelow(siblings[index]->Children(), path, depth + 1, visit);
    }
}

// The object that a path names, or null.
Engine::Object* FindUnique(std::string_view path) {
    Engine::Object* at = nullptr;
    std::vector<Engine::Object*> roots = AllRoots();
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        at = Pick(at ? at->Children() : roots, path.substr(start, end - start));
        if (!at)
            return nullptr;
        start = end + 1;
    }
    return at;
}

} // namespace

std::string UniquePath(const Engine::Object& object) {
    std::vector<Engine::Object*> roots;
    const std::vector<Engine::Object*>& siblings = SiblingsOf(object, roots);
    // Only the names before it decide its rank.
    int rank = 0;
    for (const Engine::Object* sibling : siblings) {
        rank += sibling->Name() == object.Name();
        if (sibling == &object)
            break;
    }
    const std::string name = RankedName(object.Name(), rank);
    return object.Parent() ? UniquePath(*object.Parent()) + '/' + name : name;
}

void VisitAll(const std::function<void(const Engine::Object&, const std::string&, int)>& visit) {
    VisitBelow(AllRoots(), "", 1, visit);
}

Engine::Object& RequireUnique(std::string_view path) {
    Engine::Object* object = FindUnique(path);
    if (!object)
        throw CommandError(fmt::format("there is no object \"{}\"", path));
    return *object;
}

} // namespace Playtest
