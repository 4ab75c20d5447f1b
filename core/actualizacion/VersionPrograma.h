#pragma once

// A program version: three whole numbers, compared Major first.
struct VersionPrograma {
  int Major = 0;
  int Minor = 0;
  int Revision = 0;
};
