#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

#include "stock/ContextoAjusteSistema.h"

class clsDB;

// The stock checks stored for the current company, branch and inventory,
// for the window that reopens one: read a page at a time, newest first, so
// a long history is never loaded whole, and the header of the one chosen.
class ChequeosGuardados {
 public:
  struct Fila {
    qint32 idChequeo = 0;
    QDateTime Fecha;
    QString RealizadoPor;
    QString Motivo;  // its first characters, for the list
  };
  struct Encabezado {
    qint32 idChequeo = 0;
    QDateTime Fecha;
    QString Motivo;
    QString idDeposito;
    qint32 Tipo = 0;
  };

  static constexpr int kLargoMotivo = 30;

  ChequeosGuardados(clsDB& db, ContextoAjusteSistema contexto) : db_(db), contexto_(std::move(contexto)) {}

  // Up to `cuantas` checks older than `antesDe` (0: from the newest), newest
  // first. False when they cannot be read; the reason is in Motivo().
  bool Pagina(qint32 antesDe, int cuantas, std::vector<Fila>& filas);
  // The header of check id when it belongs to the current company, branch
  // and inventory; no value when it does not or cannot be read.
  std::optional<Encabezado> Leer(qint32 id);

  const QString& Motivo() const { return motivo_; }

 private:
  clsDB& db_;
  ContextoAjusteSistema contexto_;
  QString motivo_;
};
