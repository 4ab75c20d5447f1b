#pragma once
// What the scripted parameter dialogs of the report tests answer, and what
// they were asked.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace consultas_prueba {

struct GuionDialogos {
  // The period dialog.
  bool aceptarPeriodo = true;
  QDate desde{2026, 3, 1};
  QDate hasta{2026, 3, 31};
  QString descriptor = QStringLiteral("Marzo 2026");
  QStringList campos;
  QList<int> posiciones;
  QList<bool> mensuales;
  QList<bool> expresos;
  // The items filter.
  bool aceptarItems = true;
  bool libre = true;
  QString filtro = QStringLiteral("(Todos los elementos)");
  QStringList valores = QStringList(9);
  QList<bool> listasVistas, casillasVistas;
  int preparaciones = 0;
  // The sales listing options (asked only of a fixture whose dialogs answer
  // them): grouping 1-4; sort 1 highest quantity first, 2 lowest first, 3
  // none.
  bool aceptarListado = true;
  qint32 agrupar = 1;
  qint32 ordenar = 3;
  bool categoria = false;
  bool resumen = false;
  int listados = 0;
};

}  // namespace consultas_prueba
