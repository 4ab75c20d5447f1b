/*
 * Reads a count file through a modal window and splits the work in two calls. LeerArchivo collects
 * the rows and parks the opened file in leidos_ under its instance; RegistrarAplicado later finds
 * it by that reference and registers it.
 */
#include "sincronizacion/ui/LecturaConteoVentana.h"

#include "RegistroServicios.h"
#include "clsDB.h"
#include "nucleo/Core.h"
#include "sincronizacion/IOyenteConteo.h"
#include "sincronizacion/clsDatosTransporteXML.h"
#include "sincronizacion/ui/frmTransporteConteo.h"

namespace {

// Keeps every line the reader hands over.
class RecolectorConteo : public IOyenteConteo {
 public:
  explicit RecolectorConteo(QList<FilaConteo>& filas) : filas_(filas) {}
  void Progreso(qint32&, qint32&, QString& Item, QString& Deposito, QString& Area, QString& Unidad, Monto& Cuenta,
                bool& TodoOK) override {
    filas_.append(FilaConteo{Item, Deposito, Area, Unidad, Cuenta});
    TodoOK = true;
  }

 private:
  QList<FilaConteo>& filas_;
};

}  // namespace

LecturaConteoVentana::LecturaConteoVentana(clsDB* db) : db_(db) {}
LecturaConteoVentana::~LecturaConteoVentana() = default;

void LecturaConteoVentana::Instalar() {
  RegistroServicios::Instalar<ServiciosLecturaConteo>(std::make_shared<LecturaConteoVentana>());
}

// Resolved on each call, so an object built with null uses whatever application connection exists
// at that moment.
clsDB* LecturaConteoVentana::db() const { return db_ ? db_ : Core::BaseDatosAplicacion(); }

bool LecturaConteoVentana::LeerArchivo(QWidget* dueno, QList<FilaConteo>& filas, QString& referencia,
                                       QString& error) {
  filas.clear();
  referencia.clear();
  error.clear();
  clsDB* base = db();
  if (!base) {
    error = TextoNoDisponible();
    return false;
  }
  // Declared before the window, which is given its address, so that it is destroyed after it.
  RecolectorConteo recolector(filas);
  frmTransporteConteo ventana(*base, dueno);
  ventana.Oyente(&recolector);
  ventana.RutaPaquete(RutaPaquete);
  // The file is registered when the caller has kept its rows.
  ventana.RegistrarAlTerminar(false);
  ventana.exec();
  // Takes ownership out of the window, which dies at the end of this method.
  std::unique_ptr<clsDatosTransporteXML> archivo = ventana.TomarArchivo();
  if (!ventana.LecturaOK() || !archivo) {
    // The window has told the user why; nothing to add.
    filas.clear();
    return false;
  }
  referencia = archivo->Instancia();
  leidos_[referencia] = std::move(archivo);
  return true;
}

void LecturaConteoVentana::RegistrarAplicado(const QString& referencia) {
  const auto it = leidos_.find(referencia);
  if (it == leidos_.end()) return;
  it->second->RegistrarEnDB();
  // Once erased, a second call with the same reference finds nothing and returns.
  leidos_.erase(it);
}
