#include "renglones/ui/PanelServidoresServicio.h"

PanelServidoresServicio::PanelServidoresServicio(QWidget* parent) : QWidget(parent) {}
PanelServidoresServicio::~PanelServidoresServicio() = default;
void PanelServidoresServicio::PrepararServidores(clsDB&, const typeDatosDepartamento&, const QString&) {}
void PanelServidoresServicio::CargarRoles(clsDB&, const typeDatosDepartamento&) {}
qint32 PanelServidoresServicio::NumeroRoles() const { return 0; }
void PanelServidoresServicio::AsignarServidorPredeterminado(clsDB&, const QString&, const QString&) {}
void PanelServidoresServicio::SeleccionarDisponible(const QString&) {}
void PanelServidoresServicio::CargarAsignados(const QStringList&, const QStringList&) {}
QStringList PanelServidoresServicio::Servidores() const { return {}; }
QStringList PanelServidoresServicio::Roles() const { return {}; }
qint32 PanelServidoresServicio::NumeroAsignados() const { return 0; }
void PanelServidoresServicio::EnfocarDisponibles() {}
