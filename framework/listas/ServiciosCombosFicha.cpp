#include "listas/ServiciosCombosFicha.h"

#include "ServiciosFichas.h"
#include "busqueda/basVentanaBusqueda.h"

bool ServiciosCombosFicha::AbrirFicha(const AperturaFicha& a, QString& claveDevuelta) {
  PeticionFicha p;
  p.numero = a.Ficha;
  p.clave = a.Clave;
  p.registroUnico = a.RegistroUnico;
  p.permitirEditar = a.PermitirEdicion;
  p.permitirEliminar = a.PermitirEliminar;
  p.permitirAgregar = a.PermitirAgregar;
  p.fondoTransparente = true;
  p.padre = a.FPadre;
  p.modoLigero = a.ModoLite != 0;
  p.claveAgregar = a.ClaveAgregar;
  p.cerrarAlGuardar = a.CerrarAlGuardar;
  claveDevuelta.clear();
  return Servicio<ServiciosFichas>()->AbrirFichaPorNumero(p, &claveDevuelta);
}

bool ServiciosCombosFicha::VentanaBusqueda(const QString& vSQL, QString& Resultado, const QString& TamanoColumna,
                                           QObject* FormOrigen, qint32 vSortKey, const QString& TituloVentana) {
  return basVentanaBusqueda::FichaVentanaBusqueda(vSQL, Resultado, TamanoColumna, FormOrigen, nullptr,
                                                  static_cast<qint16>(vSortKey), TituloVentana);
}
