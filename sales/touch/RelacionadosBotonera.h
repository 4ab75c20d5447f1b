#pragma once
#include <QString>
#include <QVector>
#include <QtGlobal>

class clsDB;

// The articles related to a panel button as the same article in another
// colour. An article is related to a button once: the table's key refuses
// a second row, so two stations adding it at once keep one.
class RelacionadosBotonera {
 public:
  static constexpr qint32 kTipoColor = 1;

  struct Fila {
    QString idItem;
    QString Color;
    QString idUnidad;
    QString Descripcion;
  };
  enum class Resultado { Agregado, SinColor, YaRelacionado, Fallo };

  explicit RelacionadosBotonera(clsDB& db) : db_(db) {}

  QVector<Fila> Listar(qint32 idCategoria);
  // The button's item has a colour (a folder has none).
  bool BotonTieneColor(qint32 idCategoria);
  bool ItemTieneColor(const QString& idItem);
  // Relates the article with the unit given (its principal unit, "DEF"
  // when it has none).
  Resultado Agregar(qint32 idCategoria, const QString& idItem, const QString& unidadPrincipal);
  bool Quitar(qint32 idCategoria, const QString& idItem);

 private:
  clsDB& db_;
};
