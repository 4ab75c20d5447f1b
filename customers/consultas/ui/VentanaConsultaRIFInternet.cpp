#include "consultas/ui/VentanaConsultaRIFInternet.h"

#include <QComboBox>
#include <QLineEdit>

#include "ICajaTexto.h"
#include "IListaSeleccion.h"
#include "consultas/ConsultaContratoOperador.h"
#include "consultas/ConsultaRIFInternet.h"
#include "mensajes/ServicioMensajes.h"
#include "ui/BalonesEdicion.h"

namespace {

class Caja : public ICajaTexto {
 public:
  explicit Caja(QLineEdit* e) : e_(e) {}
  QString Texto() const override { return e_->text(); }
  void PonerTexto(const QString& t) override { e_->setText(t); }

 private:
  QLineEdit* e_;
};

class Lista : public IListaSeleccion {
 public:
  explicit Lista(QComboBox* c) : c_(c) {}
  void Limpiar() override { c_->clear(); }
  void Agregar(const QString& t) override { c_->addItem(t); }
  bool Seleccionar(int p) override {
    if (p < -1 || p >= c_->count()) return false;
    c_->setCurrentIndex(p);
    return true;
  }
  int Seleccionado() const override { return c_->currentIndex(); }
  int Cantidad() const override { return c_->count(); }

 private:
  QComboBox* c_;
};

}  // namespace

bool VentanaConsultaRIFInternet::ConsultarRIFInternet(QLineEdit* rif, QLineEdit* nombre, QComboBox* personeria,
                                                      QComboBox* tipoCliente, QComboBox* esquema,
                                                      bool usarPorcentaje, bool bloquear, QString& codigo) {
  codigo.clear();
  if (rif == nullptr || nombre == nullptr) return false;
  rif->setFocus(Qt::OtherFocusReason);
  Caja cajaRIF(rif);
  Caja cajaNombre(nombre);
  Lista listaPersoneria(personeria);
  Lista listaTipo(tipoCliente);
  const ConsultaRIFInternet::Resultado r = ConsultaRIFInternet::ConsultarRIFInternet(
      cajaRIF, cajaNombre, personeria ? &listaPersoneria : nullptr, tipoCliente ? &listaTipo : nullptr,
      esquema != nullptr, usarPorcentaje, bloquear);
  codigo = r.codigo;

  if (r.consultado) {
    // Only an entry that exists is selected; none is added.
    if (esquema != nullptr) {
      const int i = esquema->findText(r.claveEsquema, Qt::MatchExactly | Qt::MatchCaseSensitive);
      if (i >= 0) esquema->setCurrentIndex(i);
    }
    if (r.bloquear) {
      rif->setReadOnly(true);
      nombre->setReadOnly(true);
      for (QComboBox* c : {personeria, tipoCliente, esquema}) {
        if (c != nullptr) c->setEnabled(false);
      }
    }
  }
  if (!r.texto.isEmpty()) {
    QWidget* destino = r.avisoSobre == ConsultaRIFInternet::Caja::RIF ? static_cast<QWidget*>(rif) : nombre;
    BalonesEdicion::XP_MessageBoxBalon(destino, r.texto, r.titulo,
                                       r.icono == ConsultaRIFInternet::Icono::Advertencia ? vb::Exclamation
                                                                                          : vb::Information);
  }
  return r.consultado;
}

void VentanaConsultaRIFInternet::ConsultarContratoOperador() {
  ServicioMensajes::MsgBox(ConsultaContratoOperador::ConsultarDesdeFicha(), vb::OKOnly);
}
