#pragma once
#include <memory>

#include <QByteArray>
#include <QList>
#include <QString>

struct DisenoReporte;

// Lays out the built-in report designs from their catalogue files: each
// block names a design's sections and, in each section, its fields,
// totals, labels, lines, subreports, bar codes, pictures and charts; the
// geometry comes from the block where it is given and is flowed otherwise
// (Detail fields as columns with their headings, other sections as
// "Caption: value" pairs, totals under the column they add up).
class GeneradorDisenos {
 public:
  struct Diseno {
    std::shared_ptr<DisenoReporte> diseno;
    QList<int> reportes;
    QString grupo;  // the catalogue file's base name
  };

  // Reads one catalogue file's text (ruta names it in messages). False with
  // "file:line: reason" in error; the designs read before stay.
  bool Leer(const QString& ruta, const QByteArray& texto, QString& error);
  const QList<Diseno>& Disenos() const { return disenos_; }

  // Writes each design as <name>.vrd and the index indice.tsv into the
  // folder, and removes the .vrd files no design has any more.
  bool Escribir(const QString& carpeta, QString& error) const;

 private:
  QList<Diseno> disenos_;
};
