// The keyboard point of sale's stored sales, returns and customer.
#include "ui/frmPos01.h"

#include <QComboBox>

// Reads the typed text, which need not match an entry of the list.
QString frmPos01::CodigoDelCliente() const { return cmbCodigo_->currentText(); }
// Changes the text alone; it neither adds nor selects an entry.
void frmPos01::CodigoDelCliente(const QString& codigo) { cmbCodigo_->setEditText(codigo); }
void frmPos01::EstablecerClientePacienteDesdeAtencion(const QString& idCliente, const QString&) {
  CodigoDelCliente(idCliente);
}
void frmPos01::RefrescarDatosCliente() {}
void frmPos01::CargarApartadoCliente() {}
bool frmPos01::AbrirVentaGuardada(qint32, qint32) { return false; }
void frmPos01::MostrarVentaAbierta() {}
bool frmPos01::EmitirVentaAbierta() { return false; }
void frmPos01::PrepararEncabezado() {}
void frmPos01::PrepararDevolucion(bool) {}

// Hides rather than closes, so closeEvent does not run and the window object stays alive with its
// contents.
void frmPos01::PonerEnEspera() {
  VisorEnReposo();
  hide();
}
