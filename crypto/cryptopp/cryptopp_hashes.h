#pragma once
// Every Crypto++ hash class the engines wrap, and our pre-standard SHA-3
// classes that look like one. The only place that includes Crypto++'s hash
// headers: MD2, MD4, MD5 and Panama live in Crypto++'s namespace for weak
// algorithms, which its headers open only when this is defined first.

#define CRYPTOPP_ENABLE_NAMESPACE_WEAK 1

#include <crypto++/adler32.h>
#include <crypto++/config_ver.h>
#include <crypto++/crc.h>
#include <crypto++/cryptlib.h>
#include <crypto++/keccak.h>
#include <crypto++/md2.h>
#include <crypto++/md4.h>
#include <crypto++/md5.h>
#include <crypto++/panama.h>
#include <crypto++/ripemd.h>
#include <crypto++/sha.h>
#include <crypto++/sha3.h>
#include <crypto++/sm3.h>
#include <crypto++/tiger.h>
#include <crypto++/whrlpool.h>

#include "crypto/cryptopp/sha3_old.h"
