#pragma once
#include <QImage>
#include <QList>
#include <QSizeF>
#include <QString>

#include <memory>

#include "DispositivoPaginasEtiquetas.h"
#include "componente/DocumentoReporte.h"

#include "LabelSurface.h"

// Graphic labels drawn for the preview instead of a printer: each page a
// picture of the page's size, kept in order, then handed out as a report
// document that the viewer shows and exports to PDF. A page asked for
// opens only when something is drawn on it, as on a printer.
class DispositivoVistaEtiquetas : public DispositivoPaginasEtiquetas {
 public:
  static constexpr double kPuntosPorPulgada = 200;

  DispositivoVistaEtiquetas();
  ~DispositivoVistaEtiquetas() override;

  bool UbicarImpresora(const QString&) override { return true; }
  void Preparar(const typeModoImpresionEtiquetas& definicion, const QSizeF& tamanoPropio) override;
  LabelSurface& Superficie() override;
  double AltoImprimible() override { return tamano_.height(); }
  void NuevaPagina() override;
  void NuevoTrabajo() override { NuevaPagina(); }
  bool Terminar() override;

  int Paginas() const { return static_cast<int>(paginas_.size()); }
  // The pages drawn, each a picture covering its page.
  DocumentoReporte Documento(const QString& nombre) const;

 private:
  // The surface over the page being drawn; it tells whether anything was.
  class Superficie_ : public LabelSurface {
   public:
    using LabelSurface::LabelSurface;
    bool Dibujada() const { return PintorAbierto(); }
  };
  void cerrarPagina();

  QSizeF tamano_{12240, 15840};  // twips
  QImage imagen_;
  std::unique_ptr<Superficie_> superficie_;
  QList<QImage> paginas_;
};
