#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

#include "numeros/Monto.h"
#include "stock/ContextoAjusteSistema.h"

class clsDB;
class clsRenglonAjuste;

// The adjustments posted for the current company, branch and inventory,
// for the window that reviews one: read a page at a time, newest first, so
// a long history is never loaded whole, and the header of the one chosen.
// The adjustments the stock core writes by itself are listed for the
// shared user DEF only.
class AjustesGuardados {
 public:
  struct Fila {
    qint32 idAjuste = 0;
    QDateTime Fecha;
    QString RealizadoPor;
    QString Motivo;  // its first characters, for the list
  };
  struct Encabezado {
    qint32 idAjuste = 0;
    QDateTime Fecha;
    QString RealizadoPor;
    QString Motivo;
    bool RenglonesArchivados = false;
  };
  // A line whose stock row held, when the adjustment set it, another
  // quantity than the books showed when the line was counted: a sale or a
  // movement of another station came in between.
  struct LibroMovido {
    qint32 Renglon = 0;  // in the document, from 1
    QString idItem;
    QString Descripcion;
    QString idDeposito;
    QString idUnidad;
    QString ItemCapaCodigo;
    Monto Contado;
    Monto AlContar;
    Monto AlPostear;
  };

  static constexpr int kLargoMotivo = 30;

  // verSistema: the user is DEF, who also sees the system's adjustments.
  AjustesGuardados(clsDB& db, ContextoAjusteSistema contexto, bool verSistema)
      : db_(db), contexto_(std::move(contexto)), verSistema_(verSistema) {}

  // Up to `cuantas` adjustments older than `antesDe` (0: from the newest),
  // newest first. False when they cannot be read; the reason is in Motivo().
  bool Pagina(qint32 antesDe, int cuantas, std::vector<Fila>& filas);
  // The header of adjustment id when it belongs to the current company,
  // branch and inventory and the user may see it; no value when it does
  // not or cannot be read (Motivo() tells which).
  std::optional<Encabezado> Leer(qint32 id);

  // The lines of the document just posted as adjustment idAjuste whose
  // stock row had moved since the line was counted, compared by warehouse,
  // item, unit and lot with what its ledger rows recorded. False when the
  // ledger cannot be read.
  bool LibrosMovidos(qint32 idAjuste, const clsRenglonAjuste& documento, std::vector<LibroMovido>& movidos);
  // What the user is told of them; empty without any.
  static QString AvisoLibrosMovidos(const std::vector<LibroMovido>& movidos);

  const QString& Motivo() const { return motivo_; }

 private:
  QString condicion(QVariantList& valores) const;

  clsDB& db_;
  ContextoAjusteSistema contexto_;
  bool verSistema_ = false;
  QString motivo_;
};
