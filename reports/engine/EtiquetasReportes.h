#pragma once
#include <memory>

#include <QtGlobal>

class ServiciosEtiquetas;

// The library's one label engine, shared by every report object: the kind
// of labels it prints and the label-printing services it hands the work to
// (until label printing is installed they say it is not available).
class EtiquetasReportes {
 public:
  enum Naturaleza : qint32 { eItem = 0, eNumeroSimple = 1 };

  Naturaleza NaturalezaEtiqueta() const { return naturaleza_; }
  void NaturalezaEtiqueta(Naturaleza v) { naturaleza_ = v; }

  // The label-printing services as installed now.
  std::shared_ptr<ServiciosEtiquetas> Servicios() const;

 private:
  Naturaleza naturaleza_ = eItem;
};
