/*
 * Keeps one replaceable opener per window and forwards each request to it, so code that asks for a
 * window needs no link to the library that draws it. The Registrar functions fill a single table
 * shared by the whole process, and the opening functions read it at the moment of the call.
 * Registration therefore has to come before the first request; an earlier request ends in the
 * not-available notice.
 */
#include "servidorweb/VentanasServidorWeb.h"

#include "ServicioVecino.h"

namespace {
struct Registro {
  VentanasServidorWeb::Ventana conexiones;
  VentanasServidorWeb::Ventana pedidos;
  VentanasServidorWeb::SelectorPuntos selector;
  VentanasServidorWeb::EditorCatalogo editor;
  VentanasServidorWeb::ArchivoFueraDeLinea archivo;
  VentanasServidorWeb::Ventana claveDEF;
  VentanasServidorWeb::Ventana entregaItems;
};

// The table is built on the first call, so an opener can be registered even while other static
// objects are still being initialised, whatever the order of the source files.
Registro& registro() {
  static Registro r;
  return r;
}
}  // namespace

// Registering again replaces the earlier opener, and an empty function puts the window back to not
// available, because the opening functions test the stored function itself.
void VentanasServidorWeb::RegistrarConexionesPendientes(Ventana v) { registro().conexiones = std::move(v); }
void VentanasServidorWeb::RegistrarPedidosWeb(Ventana v) { registro().pedidos = std::move(v); }
void VentanasServidorWeb::RegistrarSelectorPuntos(SelectorPuntos v) { registro().selector = std::move(v); }
void VentanasServidorWeb::RegistrarEditorCatalogo(EditorCatalogo v) { registro().editor = std::move(v); }
void VentanasServidorWeb::RegistrarArchivoFueraDeLinea(ArchivoFueraDeLinea v) { registro().archivo = std::move(v); }
void VentanasServidorWeb::RegistrarClaveDEF(Ventana v) { registro().claveDEF = std::move(v); }
void VentanasServidorWeb::RegistrarEntregaItems(Ventana v) { registro().entregaItems = std::move(v); }

void VentanasServidorWeb::ConexionesPendientes(QWidget* dueno) {
  if (const Ventana& v = registro().conexiones) {
    v(dueno);
    return;
  }
  ServicioVecino::avisarNoDisponible(QStringLiteral("La ventana de conexiones al servidor VelmoraWeb"));
}

void VentanasServidorWeb::PedidosWeb(QWidget* dueno) {
  if (const Ventana& v = registro().pedidos) {
    v(dueno);
    return;
  }
  ServicioVecino::avisarNoDisponible(QStringLiteral("La ventana de pedidos de la tienda web"));
}

// The opener's own answer goes back unchanged; without an opener the result is whatever the notice
// function returns.
bool VentanasServidorWeb::SelectorPuntosItem(const QString& idItem, QWidget* dueno) {
  if (const SelectorPuntos& v = registro().selector) return v(idItem, dueno);
  return ServicioVecino::avisarNoDisponible(QStringLiteral("La publicación de items a los puntos"));
}

bool VentanasServidorWeb::EditorCatalogoWeb(const QString& idAmbiente, QWidget* dueno) {
  if (const EditorCatalogo& v = registro().editor) return v(idAmbiente, dueno);
  return ServicioVecino::avisarNoDisponible(QStringLiteral("La edición del catálogo web"));
}

bool VentanasServidorWeb::AbrirArchivoFueraDeLinea(QWidget* dueno) {
  if (const ArchivoFueraDeLinea& v = registro().archivo) return v(dueno);
  return ServicioVecino::avisarNoDisponible(QStringLiteral("La apertura de paquetes de respuesta fuera de línea"));
}

void VentanasServidorWeb::ClaveDEF(QWidget* dueno) {
  if (const Ventana& v = registro().claveDEF) {
    v(dueno);
    return;
  }
  ServicioVecino::avisarNoDisponible(QStringLiteral("La ventana de la contraseña del usuario DEF en los puntos"));
}

void VentanasServidorWeb::EntregaItems(QWidget* dueno) {
  if (const Ventana& v = registro().entregaItems) {
    v(dueno);
    return;
  }
  ServicioVecino::avisarNoDisponible(QStringLiteral("La ventana de items pendientes por entregar a los puntos"));
}
