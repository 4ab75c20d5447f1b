/*
 * Holds stateless rules over report option values: each one works only on what it is handed and
 * touches no window. The mode and quality rules translate between window entries and stored
 * values, and the other two rewrite or check a text page.
 */
#include "EdicionOpcionesReporte.h"

bool EdicionOpcionesReporte::PreferenciaDeModos(bool grafico, bool texto, enumPreferenciasOpcionReporte& preferencia) {
  if (!grafico && !texto) return false;
  preferencia = grafico && texto ? ePreguntar : (grafico ? eUsarVersionWindows : eUsarVersionDOS);
  return true;
}

int EdicionOpcionesReporte::PosicionDeCalidad(qint32 calidad) {
  // Undoes CalidadDePosicion: a stored -3 gives 3 - 1 = 2, while a stored 0 gives -1 and falls
  // back to entry 0.
  const int posicion = -calidad - 1;
  return posicion >= 0 && posicion <= 3 ? posicion : 0;
}

bool EdicionOpcionesReporte::AsignarTickera(typeConfiguracionReporte& t, const QString& impresora) {
  if (!t.Soporta_ModoImpresora_DOS) return false;
  t.PaginaDOS_HojasSueltas = false;
  t.PaginaDOS_AlturaPagina = kAlturaPaginaTickera;
  t.PaginaDOS_MargenSuperior = 0;
  t.PaginaDOS_MargenInferior = 0;
  t.PaginaDOS_MargenIdentar = 0;
  t.PaginaDOS_Encabezado = 0;
  t.PaginaDOS_PiePagina = 0;
  t.PaginaDOS_PausaEntrePaginas = false;
  t.EmulacionImpresora_DOS = kEmulacionTickera;
  t.PedirImpresora_DOS = true;
  t.NombreImpresora_DOS = impresora;
  return true;
}

bool EdicionOpcionesReporte::PaginaTextoCabe(const typeConfiguracionReporte& t) {
  if (t.PaginaDOS_AlturaPagina < 1) return true;
  // Added in 64 bits so large stored values cannot overflow the sum. Margins of 10 and 10 with 6
  // header and 6 footer lines need 33, which just fits a length of 33.
  const qint64 ocupado = qint64(t.PaginaDOS_MargenSuperior) + t.PaginaDOS_MargenInferior + t.PaginaDOS_Encabezado +
                         t.PaginaDOS_PiePagina + 1;
  return ocupado <= t.PaginaDOS_AlturaPagina;
}

QString EdicionOpcionesReporte::TextoPaginaPequena() {
  return QStringLiteral("El tamaño de la página es demasiado pequeño para los margenes y encabezados definidos.");
}
