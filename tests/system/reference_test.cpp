// The annotations in docs/reference/, against what the scripts really get.
#include "engine/base/files.h"
#include "script/protobuf/protobuf_module.h"
#include "support/paths.h"
#include "support/process.h"
#include "support/script_test.h"

namespace skiff {
namespace {

class Reference : public ScriptTest {
 protected:
  static std::string Text(const std::string& name) {
    return ReadFile(SourcePath("docs/reference/" + name));
  }
};

TEST_F(Reference, IsCurrent) {
  // Comparing inside EXPECT_TRUE keeps a mismatch from printing both whole texts; the hint is
  // enough.
  EXPECT_TRUE(OutputOf({BuildPath("bin/skiff-reference")}) == Text("skiff.lua"))
      << "The descriptions have changed: run scripts/reference";
}

TEST_F(Reference, ParsesAndDeclaresJustTheFunctionsThatThereAre) {
  // Registers the native module under the name that the script below passes to require.
  lua().Preload("protobuf.c", OpenProtobuf);
  SetGlobal("files", std::vector{Text("skiff.lua"), Text("values.lua"), Text("protobuf.lua")});
  // functions_of collects dotted names, entering just those tables whose key starts with a capital
  // and skipping keys that start with "__". Each annotation text runs with an empty table as its
  // environment, so its declarations land there and not among the real globals. A text that
  // returns a module is listed under "protobuf.", the others under their global names. Methods
  // declared with a colon are dropped, and then both sets must contain each other.
  Run(R"lua(
    local function functions_of(table, prefix, names)
      for key, member in pairs(table) do
        if type(member) == "function" and not key:find("^__") then names[prefix .. key] = true end
        if type(member) == "table" and key:find("^%u") then
          functions_of(member, prefix .. key .. ".", names)
        end
      end
      return names
    end

    local declared, real = {}, functions_of(require "protobuf.c", "protobuf.", {})
    for _, text in ipairs(files) do
      local globals = {}
      local module = setfenv(assert(loadstring(text)), globals)()
      functions_of(module or globals, module and "protobuf." or "", declared)
      for name in pairs(globals) do functions_of(_G[name], name .. ".", real) end
    end
    -- An instance's methods are not in its class's table.
    for class, method in files[1]:gmatch("\nfunction ([%w_.]+):([%w_]+)") do
      declared[class .. "." .. method] = nil
    end

    for name in pairs(declared) do assert(real[name], name .. " does not exist") end
    for name in pairs(real) do assert(declared[name], name .. " is not declared") end
  )lua");
}

}  // namespace
}  // namespace skiff
