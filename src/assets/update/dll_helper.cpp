#include "assets/update/dll_helper.h"

#include "assets/formats/xxtea.h"
#include "core/build_settings.h"

namespace skiff::AssetPipeline::DllHelper {

bool IsProjectDll(std::string_view name) {
  return std::find(ProjectDlls.begin(), ProjectDlls.end(), name) != ProjectDlls.end();
}

Bytes EncryptDll(BytesView bytes) {
  return Bytes(DLL_TAG) + Xxtea::Encrypt(bytes, BuildSettings::Current().DLL_KEY);
}

Bytes DecryptDll(BytesView bytes) {
  ByteReader reader(bytes);
  reader.Take(DLL_TAG.size());
  return Xxtea::Decrypt(reader.Take(reader.remaining()), BuildSettings::Current().DLL_KEY);
}

}  // namespace skiff::AssetPipeline::DllHelper
