#pragma once
#include <QString>
#include <QStringList>

class clsDB;

// The catalogue of the chart's states (tlvOdontogramaEstado) as the chart
// reads it: the names its tooth menu offers and what a state paints.
class EstadosOdontograma {
 public:
  struct Datos {
    QString Color;  // six hexadecimal digits; empty when the state is unknown
    QString Borde;  // empty for none
    bool PiezaCompleta = false;
    QString Trazo;  // only for a whole-piece state; empty keeps the tooth's
  };

  explicit EstadosOdontograma(clsDB& db) : db_(db) {}

  // The states' names in the menu's order (system states first, then the
  // most used). False when the query failed.
  bool Nombres(QStringList& nombres);
  // The state's colours, flag and path; an empty colour when no state has
  // that name.
  Datos DatosEstado(const QString& nombre);

 private:
  clsDB& db_;
};
