#pragma once
#include <QString>

#include <memory>

#include "labels/DispositivoPaginasEtiquetas.h"

class QPrinter;
class SuperficieImpresoraEtiquetas;

// Graphic labels on a page printer: a printer of this job's own, named by
// the page definition (none named: the system's default printer), with
// its paper size (a Windows paper code kept in the definition; 256 the
// grid's own size), its paper bin (a QPrinter::PaperSource number) and one
// copy. What the printer refuses is
// ignored. Built over a file name it writes PDF files instead (the first
// job there, every further job beside it numbered: name-2.pdf, ...).
class DispositivoImpresoraEtiquetas : public DispositivoPaginasEtiquetas {
 public:
  DispositivoImpresoraEtiquetas();
  explicit DispositivoImpresoraEtiquetas(const QString& archivoPdf);
  ~DispositivoImpresoraEtiquetas() override;

  bool UbicarImpresora(const QString& nombre) override;
  bool HayImpresoras() override;
  void Preparar(const typeModoImpresionEtiquetas& definicion, const QSizeF& tamanoPropio) override;
  LabelSurface& Superficie() override;
  double AltoImprimible() override;
  void NuevaPagina() override;
  void NuevoTrabajo() override;
  bool Terminar() override;

  QPrinter& Impresora() { return *impresora_; }
  int Trabajos() const;
  int Paginas() const;
  // The file of job n (1 the first) when printing to PDF files.
  QString ArchivoTrabajo(int n) const;

 private:
  void antesDeTrabajo();

  std::unique_ptr<QPrinter> impresora_;
  std::unique_ptr<SuperficieImpresoraEtiquetas> superficie_;
  QString archivoPdf_;
  int bandeja_ = -1;
  int trabajo_ = 0;
};
