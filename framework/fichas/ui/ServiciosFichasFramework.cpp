#include "fichas/ui/ServiciosFichasFramework.h"

#include <QWidget>

#include "fichas/ui/AperturaFichas.h"
#include "listas/ui/AjusteColumnasListas.h"
#include "registro/ui/RevisionFicha.h"

bool ServiciosFichasFramework::AbrirFichaPorNumero(const PeticionFicha& p, QString* claveDevuelta) {
  ArgumentosAbrirFicha a;
  a.Ficha = p.numero;
  a.Clave = p.clave;
  a.RegistroUnico = p.registroUnico;
  a.PermitirEdicion = p.permitirEditar;
  a.PermitirEliminar = p.permitirEliminar;
  a.PermitirAgregar = p.permitirAgregar;
  a.DevolverClave = claveDevuelta != nullptr;
  a.InfoAdic01 = p.extra1;
  a.InfoAdic02 = p.extra2;
  a.InfoAdic03 = p.extra3;
  a.TransparenciaFondo = p.fondoTransparente;
  a.FPadre = qobject_cast<QWidget*>(p.padre);
  a.ModoLite = p.modoLigero ? 1 : 0;
  a.ClaveAgregar = p.claveAgregar;
  a.AgregarClave = p.agregarClave;
  a.CerrarAlGuardar = p.cerrarAlGuardar;
  const ResultadoAbrirFicha r = AperturaFichas::AbrirFichaPorNumero(a);
  if (claveDevuelta) *claveDevuelta = r.Abierta ? r.Clave : QString();
  return r.Abierta;
}

bool ServiciosFichasFramework::RevisarFicha(qint32 numero, int camposClave, QObject* padre) {
  return RevisionFicha::RevisarFicha(numero, camposClave, false, qobject_cast<QWidget*>(padre));
}

void ServiciosFichasFramework::Instalar() {
  RegistroServicios::Instalar<ServiciosFichas>(std::make_shared<ServiciosFichasFramework>());
  // The program's lists show their texts in every window.
  AjusteColumnasListas::Instalar();
}

void ServiciosFichasFramework::Desinstalar() { RegistroServicios::Retirar<ServiciosFichas>(); }
