#pragma once
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class clsDB;

// The report launcher's fixed catalogue: every entry is a report menu tag
// (at once the caption's text id, the right in module "REPORTES" and the
// command the menu runs), grouped in eight categories. It is built anew
// each time the launcher is prepared; titles come from the library's texts
// and descriptions from the permission tree.
class CatalogoLanzador {
 public:
  struct Entrada {
    qint32 Tag = 0;
    QString Titulo;
    QString Descripcion;
    qint32 Categoria = 0;
    // The report whose company and branch choices apply; -1 for none.
    qint32 Reporte = -1;
  };

  // The eight category names in list order.
  static QStringList Categorias();

  // Builds the catalogue; the descriptions are read from the permission
  // tree of module "REPORTES" (db may be null: empty descriptions).
  void Llenar(clsDB* db);
  // The same with the descriptions by tag given (for the tests and for a
  // tree already read).
  void Llenar(const QHash<qint32, QString>& descripciones);

  const QList<Entrada>& Entradas() const { return entradas_; }
  const Entrada& EntradaEn(int indice) const { return entradas_.at(indice); }
  int UltimoIndice() const { return static_cast<int>(entradas_.size()) - 1; }

  // The entries of a category, in catalogue order (their indexes).
  QList<int> DeCategoria(qint32 categoria) const;
  // The entries whose title, or else whose description, holds the text,
  // without regard to case (an entry listed in two categories comes twice).
  QList<int> Buscar(const QString& texto) const;

  // The permission tree's description of each right of module "REPORTES";
  // the first row of a right wins, a null one is empty.
  static QHash<qint32, QString> DescripcionesPermisos(clsDB& db);

 private:
  void Agregar(qint32 categoria, qint32 tag, const QString& titulo, const QString& descripcion, qint32 reporte,
               const QHash<qint32, QString>& descripciones);

  QList<Entrada> entradas_;
};
