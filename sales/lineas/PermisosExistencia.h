#pragma once

// The two stock permissions of the user (158 and 159), read once by whoever
// creates a line collection.
struct PermisosExistencia {
  // A line of the default lot may go on with too little stock after a warning.
  bool VenderSinExistencia = false;
  // Any line may go on with too little stock, without a warning.
  bool VenderSinExistenciaCapas = false;
};
