#include "ayuda/INotificacionesAyuda.h"

INotificacionesAyuda::~INotificacionesAyuda() = default;
void INotificacionesAyuda::OnNavComplete(const QString&) {}
void INotificacionesAyuda::OnTCard(qintptr, qintptr) {}
void INotificacionesAyuda::OnTrack(const QString&) {}
void INotificacionesAyuda::OnWindowCreate(qintptr) {}
void INotificacionesAyuda::OnContextMenu(QObject*) {}
