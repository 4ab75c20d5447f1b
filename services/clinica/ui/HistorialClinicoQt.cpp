/*
 * Offers the clinic's history viewer through the service registry; Retirar withdraws it only while
 * the installed one is of this class.
 */
#include "clinica/ui/HistorialClinicoQt.h"

#include <QApplication>
#include <QWidget>

#include "RegistroServicios.h"
#include "clinica/ui/VentanasClinica.h"

void HistorialClinicoQt::Instalar() {
  RegistroServicios::Instalar<IHistorialClinico>(std::make_shared<HistorialClinicoQt>());
}

void HistorialClinicoQt::Retirar() {
  if (std::dynamic_pointer_cast<HistorialClinicoQt>(RegistroServicios::instalado<IHistorialClinico>()))
    RegistroServicios::Retirar<IHistorialClinico>();
}

void HistorialClinicoQt::Mostrar(const QString& idCliente, const QString& idPaciente, QObject* dueno) {
  QWidget* w = qobject_cast<QWidget*>(dueno);
  // The viewer goes over the owner's top-level window, or the active window when the owner is no
  // widget.
  VentanasClinica::AbrirHistorialClinico(idCliente, idPaciente, w ? w->window() : QApplication::activeWindow());
}
