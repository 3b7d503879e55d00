---@meta protobuf.c
-- What `require("protobuf.c")` gives. This file is written by hand.

---Messages as tables. Nested, repeated and map fields are tables too, enumerations go by name or
---number, and 64-bit values beyond 2^53 are decimal text.
local protobuf = {}

---Makes the types of a descriptor set known. `protoc --include_imports -o` writes one, and
---`Utils.LoadProto` reads it from the script archive.
---@param descriptors string
function protobuf.register(descriptors) end

---An unknown key, a value of the wrong type or a missing required field is an error.
---@param typeName string With its package, as in "chat.Line".
---@param message table
---@return string bytes
function protobuf.encode(typeName, message) end

---A field that did not arrive is an empty table when it is repeated, its default when it declares
---one or is a plain proto3 scalar, and nil otherwise.
---@param typeName string
---@param bytes string
---@return table message
function protobuf.decode(typeName, bytes) end

return protobuf
