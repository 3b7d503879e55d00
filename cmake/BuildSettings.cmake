# The keys and service addresses of a deployment: set them with -D. The keys here are examples,
# to be replaced for a real game. An empty host means that the service is not configured.

set(SKIFF_LUA_KEY "Qv7!mZ4#kLp9%Tw3" CACHE STRING "Key of the script archive, 16 characters")
set(SKIFF_DLL_KEY "Rt3$Kp8!xWq2^Ln5" CACHE STRING "Key of code modules, 16 characters")
set(SKIFF_HA_SESSION_KEY "Kx5mV2nB8qW4tZ7d" CACHE STRING
    "Key prefix of the gateway's cipher, 16 characters")
set(SKIFF_XOR_KEY "6B3D91E7A45C28F1" CACHE STRING "Key of the TCP scrambler, 64 bits in hexadecimal")
set(SKIFF_XOR_CONSTANT "5A" CACHE STRING "Fixed byte of the TCP scrambler, in hexadecimal")
set(SKIFF_PUBLIC_KEY "" CACHE STRING "RSAKeyValue in XML that hides logged URLs")

set(SKIFF_GM_CDN_HOST "" CACHE STRING "Host of the CDN for GM updates")
set(SKIFF_HTTP_DNS_HOST "" CACHE STRING "Host of the HTTP DNS service")
set(SKIFF_SHORT_URL_HOST "" CACHE STRING "Host of the URL-shortening service")
set(SKIFF_CLIENT_DATA_HOST "" CACHE STRING "Host that takes client data")
set(SKIFF_PUBLISHER_SDK_HOST "" CACHE STRING "Host that verifies purchase receipts")

set(SKIFF_SHORT_URL_APP_KEY "7195023847" CACHE STRING "Application key for shortening URLs")
set(SKIFF_CRASH_REPORT_APP_ID "" CACHE STRING "App id at the crash reporter, 10 hexadecimal digits")
set(SKIFF_CLOUD_STORAGE_DOMAIN "" CACHE STRING "Domain of the cloud storage")
set(SKIFF_CLOUD_STORAGE_BUCKET "" CACHE STRING "Bucket in the cloud storage")

set(SKIFF_VOICE_MAX_SECONDS "300" CACHE STRING "Longest voice message, recorded or read, in seconds")

foreach(key SKIFF_LUA_KEY SKIFF_DLL_KEY SKIFF_HA_SESSION_KEY)
  string(LENGTH "${${key}}" length)
  if(NOT length EQUAL 16)
    message(FATAL_ERROR "${key} must have 16 characters, not ${length}")
  endif()
endforeach()
if(NOT SKIFF_VOICE_MAX_SECONDS MATCHES "^[1-9][0-9]?[0-9]?[0-9]?$")
  message(FATAL_ERROR "SKIFF_VOICE_MAX_SECONDS must be from 1 to 9999, not ${SKIFF_VOICE_MAX_SECONDS}")
endif()

# Only the file made here holds the values, so changing one rebuilds next to nothing.
configure_file(${PROJECT_SOURCE_DIR}/src/core/build_settings_values.cpp.in
               ${PROJECT_BINARY_DIR}/build_settings_values.cpp @ONLY)
