#pragma once
// The maker's constants of the build: where the program points its users.
// The organisation name and the product record live in the foundation
// (foundation/util/product.h); the version comes from the project version.

namespace thisapp {

inline constexpr const char *HomePageUrl = "https://quendal.example.org/";
inline constexpr const char *DonatePageUrl = "https://quendal.example.org/donate";
inline constexpr const char *SupportEmail = "support@quendal.example.org";
inline constexpr const char *LegalNotice = "Copyright (C) Kestrow, example.org. All rights reserved.";
// The text of the desktop entry, the Linux form of the file description.
inline constexpr const char *FileDescription = "Calculation of a cryptographic hash for the text";

} // namespace thisapp
