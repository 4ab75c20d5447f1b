#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

#include "FilaHistoria.h"

class clsDB;

// The history numbers of patients (ServiciosHistorias). A creation (with
// the transfer of a number another patient holds open and the closing of
// the patient's other open histories) and a closing are each one
// transaction; the table keeps one open row per number, so two stations
// can never both hold a number open, and a creation that fails leaves
// every history as it was.
class AlmacenHistorias {
 public:
  enum class Resultado {
    Hecho,
    EnUso,    // the number is open (for another patient, or was opened
              // meanwhile) and no transfer was asked
    Fallido,  // a statement failed; nothing was written
  };

  explicit AlmacenHistorias(clsDB& db) : db_(db) {}

  // The patient's open, enabled histories, newest first.
  bool Abiertas(const QString& idCliente, const QString& idPaciente, std::vector<FilaHistoria>& filas);
  // The greatest number stored (compared as text), open or closed; none
  // when the table is empty or the query failed (*ok false).
  std::optional<QString> UltimaHistoria(bool* ok = nullptr);
  // Whether an open row of any patient holds the number; false with *ok
  // false when the query failed.
  bool NumeroAbierto(const QString& idHistoria, bool* ok = nullptr);

  // Opens `idHistoria` for the patient: with `traspaso` the open row that
  // holds it is closed first; the patient's other open histories are
  // closed; the new row's identity goes to `codigo`. Closings are stamped
  // with `usuario` and `ahora`, the new row created at `ahora`.
  Resultado Crear(const QString& idHistoria, const QString& idCliente, const QString& idPaciente, bool traspaso,
                  const QString& usuario, const QDateTime& ahora, qint32& codigo);

  // Closes every open history of the patient; the rows closed go to
  // `cerradas`. False when the statement failed (nothing closed).
  bool CerrarAbiertas(const QString& idCliente, const QString& idPaciente, const QString& usuario,
                      const QDateTime& ahora, qint32& cerradas);

 private:
  // The identity of the open row of the number, 0 when none.
  qint32 CodigoAbierto(const QString& idHistoria, bool* ok);

  clsDB& db_;
};
