#include "intercambio/ProcesadorRespuestaCliente.h"

#include <QByteArray>
#include <QUrl>

#include <pugixml.hpp>

#include "intercambio/ActualizacionProgramaVWEB.h"
#include "intercambio/DireccionIntercambio.h"
#include "intercambio/DescargaDocumentosVWEB.h"
#include "intercambio/DocumentoRespuesta.h"
#include "intercambio/FotosItemsVWEB.h"
#include "intercambio/ManejadoresRespuestaCliente.h"
#include "intercambio/MenuBoardVWEB.h"
#include "intercambio/RecibirCambiosItems.h"
#include "intercambio/RecibirItemsPuntoLider.h"
#include "intercambio/RecibirPerfilesSeguridad.h"
#include "intercambio/RecibirRenombrarCodigos.h"
#include "intercambio/SincronizacionXML.h"

namespace {
// The loaded answer written out again for the processor, which reads its
// own copy.
QByteArray textoRespuesta(const DocumentoRespuesta& respuesta) {
  struct Escritor : pugi::xml_writer {
    QByteArray bytes;
    void write(const void* datos, size_t largo) override {
      bytes.append(static_cast<const char*>(datos), static_cast<qsizetype>(largo));
    }
  } escritor;
  respuesta.Raiz().print(escritor, "", pugi::format_raw, pugi::encoding_utf8);
  return escritor.bytes;
}
}  // namespace

ProcesadorRespuestaCliente::ProcesadorRespuestaCliente(clsDB& db, const ContextoConexionVWEB& contexto)
    : db_(db), entorno_(db, contexto) {}

namespace {
// Per thread: a client on a worker applies its answers there, and only that
// thread's work is under the service's order.
thread_local int g_aplicandoEnLinea = 0;
}  // namespace

bool ProcesadorRespuestaCliente::AplicandoRespuestaEnLinea() { return g_aplicandoEnLinea > 0; }

ResultadoRespuestaVWEB ProcesadorRespuestaCliente::Procesar(const SolicitudRespuestaVWEB& solicitud) {
  ResultadoRespuestaVWEB r;
  if (!solicitud.respuesta || !solicitud.respuesta->Cargado()) return r;
  SincronizacionXML x(db_, entorno_);
  ActualizacionProgramaVWEB::Registrar(x);
  FotosItemsVWEB::Registrar(x);
  RecibirPerfilesSeguridad::Registrar(x);
  RecibirItemsPuntoLider::Registrar(x);
  RecibirCambiosItems::Registrar(x);
  RecibirRenombrarCodigos::Registrar(x);
  MenuBoardVWEB::Registrar(x);
  DescargaDocumentosVWEB::Registrar(x);
  ManejadoresRespuestaCliente::AplicarA(x);
  x.CompaniaPunto = solicitud.compania;
  x.SedePunto = solicitud.sede;
  x.InventarioPunto = solicitud.inventario;
  x.servidor = solicitud.servidor;
  x.Puerto = solicitud.puerto;
  x.ModoExpreso = true;
  x.Renglones = solicitud.renglones;
  x.MostrarVentanas = solicitud.mostrarVentanas;
  if (alPreparar_) alPreparar_(x);
  if (!x.XML(textoRespuesta(*solicitud.respuesta))) return r;
  r.xmlOK = true;
  {
    const QUrl direccion = DireccionIntercambio::Publicacion(solicitud.servidor, solicitud.puerto);
    const bool enLinea = direccion.isValid() && !DireccionIntercambio::EsInsegura(direccion);
    struct EnLinea {
      bool activo;
      explicit EnLinea(bool a) : activo(a) { if (activo) ++g_aplicandoEnLinea; }
      ~EnLinea() { if (activo) --g_aplicandoEnLinea; }
    } marca(enLinea);
    x.Activar();
  }
  r.resultadoTransaccion = x.ResultadoTransaccion;
  r.hayMas = x.HayMas;
  r.diaHayMas = x.DiaHayMas;
  r.hayMasCodigo = x.HayMasCodigo;
  r.elementosRestantes = x.ElementosRestantes;
  r.actualizacionOrdenada = x.ActualizacionOrdenada;
  r.mensajesError = x.MensajesError();
  r.actividad = x.TextoProceso();
  r.sesion = x.Sesion();
  return r;
}
