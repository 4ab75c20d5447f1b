#include "listas/ServiciosCombosFicha.h"

#include "ServiciosFichas.h"
#include "busqueda/basVentanaBusqueda.h"

bool ServiciosCombosFicha::AbrirFicha(const AperturaFicha& a, QString& claveDevuelta) {
  // The program's card service has no room for the proposed code or the
  // closing after a save; the card opens without them.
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
  claveDevuelta.clear();
  return Servicio<ServiciosFichas>()->AbrirFichaPorNumero(p, &claveDevuelta);
}

bool ServiciosCombosFicha::VentanaBusqueda(const QString& vSQL, QString& Resultado, const QString& TamanoColumna,
                                           QObject* FormOrigen, qint32 vSortKey, const QString& TituloVentana) {
  return basVentanaBusqueda::FichaVentanaBusqueda(vSQL, Resultado, TamanoColumna, FormOrigen, nullptr,
                                                  static_cast<qint16>(vSortKey), TituloVentana);
}
