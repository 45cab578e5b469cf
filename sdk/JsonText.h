#pragma once
// The host's own JSON files (config.json, version.json), parsed one way.

#include <string>

#include <rapidjson/document.h>

// Parses `text`, read from `path`, into `document`. False, with the error logged (the path
// masked), when it is no JSON.
bool parseJsonText(const std::string& path, const std::string& text, rapidjson::Document& document);
