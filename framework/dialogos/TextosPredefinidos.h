#pragma once
#include <QString>

class clsDB;

// The eight predefined texts of the free-text prompt, called up with F5 to
// F12 and saved with Shift and the same key. Each is a database variable
// named "TPD" and the key's number in two digits ("TPD05" to "TPD12"), so
// every workstation and user of the database shares them.
class TextosPredefinidos {
 public:
  static constexpr int kPrimeraTecla = 5;
  static constexpr int kUltimaTecla = 12;
  // Type of a saved variable.
  static constexpr int kTipoVariable = 1;

  enum class Carga { NoExiste, Vacio, Cargado };

  static bool TeclaValida(int tecla) { return tecla >= kPrimeraTecla && tecla <= kUltimaTecla; }
  // "TPD" and the key's number in two digits; empty outside F5 to F12.
  static QString NombreVariable(int tecla);

  // The text kept for the key. No database, no such variable or a key
  // outside F5 to F12: NoExiste.
  static Carga Cargar(clsDB* db, int tecla, QString& texto);
  // Keeps the text for the key (type 1, long value 0). False when it could
  // not be written.
  static bool Guardar(clsDB* db, int tecla, const QString& texto);
};
