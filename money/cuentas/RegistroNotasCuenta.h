#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

class clsDB;

// A debit or credit note of the accounts registered as an issued document
// before it prints: a note not issued before is confirmed first ("¿Seguro
// desea emitir esta Nota de Débito?" / "...Crédito?"), its footer note is
// asked, and it takes the next number of its kind's series; a note issued
// once prints again under the same number, its reprint counted. The row and
// its number are written in one transaction, with no question open.
//
// The document of a note without an originating document is its own
// movement (kinds 7 and 8); a note with one is that document's (5 and 6).
class RegistroNotasCuenta {
 public:
  // The footer note asked with the one the document has; nothing leaves it
  // as it was.
  using PedirNotaPie = std::function<std::optional<QString>(const QString& actual)>;
  static constexpr const char* kTituloNotaPie = "Nota al pie del documento (Esc: Salir)";

  // Without a footer prompt the note keeps the footer it has.
  explicit RegistroNotasCuenta(clsDB& db, PedirNotaPie pedirNotaPie = nullptr);

  // False when the user declined (motivo empty) or nothing could be
  // registered (motivo says why; the failure is also logged).
  bool Registrar(qint32 idDocumento, qint32 tipo, QString& motivo);

 private:
  clsDB& db_;
  PedirNotaPie pedirNotaPie_;
};
