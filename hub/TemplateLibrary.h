#pragma once
// Authored object trees that the shell and the games load by resource path (the rate prompt
// "RateBox"): a builder registered under its path, cloned with Instantiate.
#include <optional>
#include <string>

#include "platform/object.h"

class TemplateLibrary {
  public:
    static void Register(const std::string& path, Velmora::Template builder);
    // The template at path; nullopt (logged) when none is registered there.
    static std::optional<Velmora::Template> Load(const std::string& path);
    static bool Has(const std::string& path);
};
