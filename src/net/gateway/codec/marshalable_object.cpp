/*
 * Writes and reads gateway packets over one `ProtoByteArray`. To send, the header goes in first
 * with a provisional size, the body fields follow, and `toBytes` puts in the real size and moves
 * the bytes out. To receive, `recivedBytes` takes a packet and reads its header, which leaves the
 * position at the body. Fields carry no tags, so they must be read in the order in which they were
 * written.
 */
#include "net/gateway/codec/marshalable_object.h"

#include "net/gateway/ha_configuration.h"
#include "net/gateway/ha_log.h"

namespace skiff {

void MarshalableObject::setPreRequestHead(InstructionDefine type) {
  const HaConfiguration& configuration = HaApplicationContext::getConfiguration();
  // Replaces the whole header, so size, ttl and flags go back to 0.
  header_ = {.oid = configuration.clientid, .eid = configuration.gateid, .type = type};
}

void MarshalableObject::setRequestHead(InstructionDefine type) {
  setPreRequestHead(type);
  writeHeadToBtyes();
}

void MarshalableObject::writeHeadToBtyes() {
  // Holds the place for the size. The fields take 4 + 4 + 4 + 2 + 1 + 1 = 16 bytes.
  putUnsignedInt32(header_.size);
  putUnsignedInt32(header_.oid);
  putUnsignedInt32(header_.eid);
  putInt16(int(header_.type));
  putUnsignedInt8(header_.ttl);
  putUnsignedInt8(header_.flags);
}

ProtoByteArray MarshalableObject::toBytes() {
  // Taken before the position moves. Writing at 0 then replaces the first four bytes, so the
  // header must have been written there.
  header_.size = bytes_.Length();
  bytes_.SetPosition(0);
  putUnsignedInt32(header_.size);
  // Whoever takes the packet starts at its first byte.
  bytes_.SetPosition(0);
  return std::move(bytes_);
}

void MarshalableObject::recivedBytes(ProtoByteArray packet) {
  bytes_ = std::move(packet);
  header_.size = readUnsignedInt32();
  header_.oid = readUnsignedInt32();
  header_.eid = readUnsignedInt32();
  // The code is not checked, so the type may be a value that the enum does not name.
  header_.type = InstructionDefine(readInt16());
  header_.ttl = bytes_.ReadByte();
  header_.flags = bytes_.ReadByte();
}

void MarshalableObject::putBytes(BytesView bytes) {
  putUnsignedInt32(uint32_t(bytes.size()));
  putBytesWithoutLen(bytes);
}

void MarshalableObject::putArrayUnsignedInt32(const std::vector<uint32_t>& list) {
  putUnsignedInt32(uint32_t(list.size()));
  for (uint32_t item : list) putUnsignedInt32(item);
}

void MarshalableObject::putArrayString(const std::vector<std::string>& list) {
  putUnsignedInt32(uint32_t(list.size()));
  for (const std::string& item : list) putString(item);
}

void MarshalableObject::putMap(const StringMap& map) {
  putUnsignedInt32(uint32_t(map.size()));
  for (const auto& [key, value] : map) {
    putString(key);
    putString(value);
  }
}

Bytes MarshalableObject::ReadPadded(size_t length) {
  Bytes bytes;
  bytes_.ReadBytes(bytes, 0, length);
  // Fills up with zeros when fewer bytes were there: 3 read for a length of 5 leaves two zeros at
  // the end.
  bytes.resize(length);
  return bytes;
}

std::vector<uint32_t> MarshalableObject::readArrayUnsignedInt32() {
  std::vector<uint32_t> list;
  for (size_t left = readCount(); left > 0; --left) list.push_back(readUnsignedInt32());
  return list;
}

std::vector<std::string> MarshalableObject::readArrayString() {
  std::vector<std::string> list;
  for (size_t left = readCount(); left > 0; --left) list.push_back(readString());
  return list;
}

StringMap MarshalableObject::readMap() {
  StringMap map;
  for (size_t left = readCount(); left > 0; --left) {
    // Read in a statement of its own, because an assignment evaluates its right side first and
    // would take the value for the key. Of equal keys the last one wins.
    std::string key = readString();
    map[key] = readString();
  }
  return map;
}

void MarshalableObject::putInt64(const ProtoByteArray&) { HaLog::Log("not implement"); }

std::optional<ProtoByteArray> MarshalableObject::readInt64() {
  HaLog::Log("not implement");
  return std::nullopt;
}

}  // namespace skiff
