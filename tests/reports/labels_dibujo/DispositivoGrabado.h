#pragma once
// A page device that records the run: the printer asked for, the set-up,
// the page breaks and jobs, each drawing with the job and page it fell on.
// Pages and jobs open only when drawn on, as on the printer.
#include <QSizeF>
#include <QStringList>

#include "SuperficieGrabada.h"
#include "labels/DispositivoPaginasEtiquetas.h"

class DispositivoGrabado : public DispositivoPaginasEtiquetas {
 public:
  explicit DispositivoGrabado(double altoImprimible = 15840, int dpi = 96) : superficie(dpi), alto_(altoImprimible) {
    superficie.hoja = [this] {
      if (trabajoPedido_) {
        ++trabajo_;
        pagina_ = 1;
        trabajoPedido_ = paginaPedida_ = false;
      } else if (paginaPedida_) {
        ++pagina_;
        paginaPedida_ = false;
      }
      if (trabajo_ == 0) {
        trabajo_ = pagina_ = 1;
      }
      paginasPorTrabajo.resize(trabajo_);
      paginasPorTrabajo[trabajo_ - 1] = std::max(paginasPorTrabajo[trabajo_ - 1], pagina_);
      return std::pair<int, int>(trabajo_, pagina_);
    };
  }

  bool UbicarImpresora(const QString& nombre) override {
    pedida = nombre;
    return impresoras.contains(nombre);
  }
  bool HayImpresoras() override { return !impresoras.isEmpty(); }
  void Preparar(const typeModoImpresionEtiquetas& d, const QSizeF& propio) override {
    ++preparado;
    definicion = d;
    tamanoPropio = propio;
  }
  LabelSurface& Superficie() override { return superficie; }
  double AltoImprimible() override { return alto_; }
  void NuevaPagina() override {
    ++saltos;
    if (trabajo_ > 0) paginaPedida_ = true;
    superficie.CurrentX(0);
    superficie.CurrentY(0);
  }
  void NuevoTrabajo() override {
    ++trabajosTerminados;
    if (trabajo_ > 0) trabajoPedido_ = true;
    superficie.CurrentX(0);
    superficie.CurrentY(0);
  }
  bool Terminar() override {
    ++terminado;
    return true;
  }

  int Trabajos() const { return int(paginasPorTrabajo.size()); }

  SuperficieGrabada superficie;
  QStringList impresoras{QStringLiteral("Etiquetadora")};
  QString pedida;
  int preparado = 0, saltos = 0, trabajosTerminados = 0, terminado = 0;
  typeModoImpresionEtiquetas definicion;
  QSizeF tamanoPropio;
  // Pages drawn on in each job.
  QList<int> paginasPorTrabajo;

 private:
  double alto_;
  int trabajo_ = 0, pagina_ = 0;
  bool paginaPedida_ = false, trabajoPedido_ = false;
};
