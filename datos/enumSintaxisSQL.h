#pragma once
#include <cstdint>

// The SQL dialect of a connection. The numbers are stored with connection
// settings and passed between the database object and the SQL text builder,
// so they never change.
enum enumSintaxisSQL : std::int32_t {
  esSQL_JetSQL = 0,  // Access and Jet files
  esSQL_MS = 1,      // SQL Server
  esSQL_MySQL = 2,   // MySQL and MariaDB
  esSQL_Ansi = 3,    // plain ANSI SQL; never detected, only set by a caller
  esSQL_SQLite = 4,  // the embedded database
};
