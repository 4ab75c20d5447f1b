#pragma once
#include <QDateTime>
#include <QString>
#include <QVector>

class clsDB;
class clsSQLSyntaxEngine;

// The elements of the database that were hidden instead of deleted (items
// and sales staff), read from their own tables. Reading changes nothing.
class ElementosOcultos {
 public:
  struct Fuente {
    QString TipoMostrado;
    QString Tabla;
    QString CampoCodigo;
    QString CampoDescripcion;
  };

  struct Elemento {
    QString Tipo;
    QString Codigo;
    QString Descripcion;
    QString OcultoPor;
    // Null when the element was hidden by the clean-up, which records no date.
    QDateTime Fecha;
    // Name of the workstation it was hidden from; empty when unknown.
    QString OcultoDesde;
  };

  // The tables searched, in listing order.
  static const QVector<Fuente>& Fuentes();

  static QString ConsultaFuente(const clsSQLSyntaxEngine& Sintaxis, const Fuente& F);

  // Every hidden element of every source. A source whose table is not
  // installed adds nothing and says nothing; one whose query does not open
  // adds nothing (the error is shown); the others are still read.
  static QVector<Elemento> Leer(clsDB& db);
};
