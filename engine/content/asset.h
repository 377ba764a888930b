// Designer data that lives outside scenes: loaded once, shared by all who name it, and kept for the run.
// Its path is its file's, below the content folder and without ".json"; a file of several adds "#name".
#pragma once

#include "engine/base/ref.h"

#include <stdexcept>
#include <string>

namespace Engine {

class Fields;

// A mistake in content, a save or a remote value. The message names the file and the field, one mistake a line.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Asset : public Tracked {
public:
    virtual void Describe(Fields&) {}

    const std::string& Path() const { return _path; }

protected:
    // After the fields are read: check them together (throw any std::exception) or derive something from them.
    virtual void OnLoaded() {}

private:
    friend class Content;
    std::string _path;
};

} // namespace Engine
