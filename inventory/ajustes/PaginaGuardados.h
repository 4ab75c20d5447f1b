#pragma once
#include <QDateTime>
#include <QString>
#include <QVariantList>
#include <QtGlobal>
#include <vector>

#include "stock/ContextoAjusteSistema.h"

class clsDB;
class clsSQLSyntaxEngine;

// What the stored adjustments and stock checks share for their review
// lists: the condition of the current company, branch and inventory, and
// the reading of one page of documents, newest first.
class PaginaGuardados {
 public:
  // A stored document as the review list shows it.
  struct Fila {
    qint32 id = 0;
    QDateTime Fecha;
    QString RealizadoPor;
    QString Motivo;  // its first characters, for the list
  };

  // What a page is read from: the table, its key column (the order and
  // the page's boundary), the condition on the table with its bound values,
  // and the first words of the message when it cannot be read.
  struct Consulta {
    QString tabla;
    QString clave;
    QString condicion;
    QVariantList valores;
    QString sinLeer;
  };

  // The condition of documents of the context's company, branch and
  // inventory; its values are added to valores.
  static QString DelContexto(const clsSQLSyntaxEngine& s, const ContextoAjusteSistema& contexto,
                             QVariantList& valores);

  // Up to `cuantas` documents older than `antesDe` (0: from the newest),
  // newest first, their description cut to largoMotivo characters. False
  // when they cannot be read, with the reason in motivo.
  static bool Leer(clsDB& db, Consulta consulta, qint32 antesDe, int cuantas, int largoMotivo,
                   std::vector<Fila>& filas, QString& motivo);
  // The same, as the rows of a list of its own: F is built from the
  // number, date, user and description, in that order.
  template <class F>
  static bool Leer(clsDB& db, Consulta consulta, qint32 antesDe, int cuantas, int largoMotivo,
                   std::vector<F>& filas, QString& motivo) {
    std::vector<Fila> leidas;
    if (!Leer(db, std::move(consulta), antesDe, cuantas, largoMotivo, leidas, motivo)) return false;
    filas.clear();
    filas.reserve(leidas.size());
    for (Fila& f : leidas) filas.push_back(F{f.id, std::move(f.Fecha), std::move(f.RealizadoPor), std::move(f.Motivo)});
    return true;
  }
};
