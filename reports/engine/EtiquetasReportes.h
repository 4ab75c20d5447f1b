#pragma once
#include <functional>
#include <memory>

#include <QString>
#include <QtGlobal>

class IAplicacion;
class ServiciosEtiquetas;
class clsEtiquetas;

// The library's one label engine, shared by every report object: the kind
// of labels it prints, the label engine itself (made on first use, over the
// program's services and the common data folder) and the label-printing
// services of the windows it hands the work to (until they are installed
// they say it is not available).
class EtiquetasReportes {
 public:
  enum Naturaleza : qint32 { eItem = 0, eNumeroSimple = 1 };

  EtiquetasReportes();
  ~EtiquetasReportes();

  Naturaleza NaturalezaEtiqueta() const { return naturaleza_; }
  // Also the engine's, when it was made.
  void NaturalezaEtiqueta(Naturaleza v);

  // The label engine, made on the first call with these services and the
  // installation's common data folder; later calls hand out the same one.
  clsEtiquetas& Motor(IAplicacion* aplicacion, const QString& carpetaDatosComun);
  // The engine when it was made, else nothing.
  clsEtiquetas* MotorCreado() const { return motor_.get(); }

  // What the windows' library sets on every new engine (its dialogs,
  // questions and printing routines); set when that library registers
  // itself, empty before.
  using Instalador = std::function<void(clsEtiquetas& motor)>;
  static void EstablecerInstalador(Instalador instalador);

  // The label-printing services as installed now.
  std::shared_ptr<ServiciosEtiquetas> Servicios() const;

 private:
  Naturaleza naturaleza_ = eItem;
  std::unique_ptr<clsEtiquetas> motor_;
};
