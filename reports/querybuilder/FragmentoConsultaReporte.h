#pragma once
#include <QString>
#include <QVariantList>

// A piece of a report query with a "?" for each value and the values in
// the order of their marks. A branch appends pieces left to right, so the
// values of the whole query stay in order.
struct FragmentoConsultaReporte {
  QString SQL;
  QVariantList Valores;

  bool Vacio() const { return SQL.isEmpty(); }
  FragmentoConsultaReporte& operator+=(const FragmentoConsultaReporte& otro) {
    SQL += otro.SQL;
    Valores += otro.Valores;
    return *this;
  }
};
