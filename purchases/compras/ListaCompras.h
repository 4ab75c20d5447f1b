#pragma once
#include <QDate>
#include <QString>
#include <QVariantList>
#include <QVector>
#include <QtGlobal>

#include <optional>

#include "numeros/Monto.h"

class clsDB;
class clsSQLSyntaxEngine;

// The saved purchases of one company and branch as the review list shows
// them, newest first, a page at a time. What the user typed or chose
// reaches the statement only as bound values.
class ListaCompras {
 public:
  // The review menu's items; the numbers are the menu's positions.
  enum Modo : qint32 {
    Todas = 0,
    SoloCompras = 2,
    SoloGastos = 4,
    DeProveedor = 6,
    ConInventario = 8,
    SinInventario = 9,
    PorFactura = 11,
    PorNotaCredito = 12,
    Importacion = 14,
  };
  static constexpr qint32 kTipoFactura = 0;
  static constexpr qint32 kTipoNotaCredito = 6;
  static constexpr qint32 kFilasPorPagina = 100;

  struct Filtro {
    qint32 modo = Todas;
    // DeProveedor: the chosen supplier; empty lists every purchase.
    QString idProveedor;
    // PorFactura, PorNotaCredito: the number looked for anywhere in the
    // supplier's document number; none lists every purchase.
    std::optional<qint32> numero;
    // Typed in the list: a purchase number, or a piece of the document
    // number, the supplier's name or the description.
    QString texto;
    // The web-exchange server lists by book date.
    bool porFechaCreacion = false;
  };

  struct Fila {
    qint32 idCompra = 0;
    QString sede;
    bool importacion = false;
    QDate fecha;  // the book day
    Monto total;
    bool creditoFiscalDeducible = false;
    QString documento;
    QString pedido;
    QString retencion;
    QString idProveedor;
    QString proveedor;
    qint32 idEntrada = 0;
    bool fiscal = false;
    qint32 tipoDocumento = 0;
  };

  struct Consulta {
    QString sql;
    QVariantList valores;
  };

  struct Pagina {
    QVector<Fila> filas;
    // Another page follows.
    bool hayMas = false;
  };

  ListaCompras(clsDB& db, QString compania, QString sede);

  // Page `pagina` (from 0) of `porPagina` rows; nothing when the statement
  // could not run.
  std::optional<Pagina> Leer(const Filtro& filtro, qint32 pagina = 0, qint32 porPagina = kFilasPorPagina);

  // The statement of rows `desde` .. `desde + cuantas - 1`.
  static Consulta Construir(const clsSQLSyntaxEngine& s, const QString& compania, const QString& sede,
                            const Filtro& filtro, qint32 desde, qint32 cuantas);

  static bool ModoValido(qint32 modo);
  // The menu caption of a mode; empty for a separator.
  static QString Titulo(qint32 modo);
  // The question a numbered mode asks first; empty for the others.
  static QString PreguntaNumero(qint32 modo);

 private:
  clsDB& db_;
  QString compania_;
  QString sede_;
};
