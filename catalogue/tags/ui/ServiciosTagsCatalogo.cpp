/*
 * Gives other cards their tag line, tag editor and existence check by passing each call to
 * AlmacenTags or frmTag on the application's database. The database is looked up on each call, and
 * without one the calls fall back to the no-tags text, to nothing or to false.
 */
#include "tags/ui/ServiciosTagsCatalogo.h"

#include "nucleo/Core.h"
#include "tags/AlmacenTags.h"
#include "tags/ui/frmTag.h"

QString ServiciosTagsCatalogo::TextoTags(const QString& clave, const QString& campoClave, const QString& tablaTags,
                                         int maximo, const QString& textoSinTags, bool claveNumerica) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return textoSinTags + QLatin1Char('.');
  return AlmacenTags(*db).TextoTags(EnlaceTags{tablaTags, campoClave, clave, claveNumerica, {}}, maximo, textoSinTags);
}

void ServiciosTagsCatalogo::EditarTags(const QString& clave, const QString& campoClave, const QString& tablaTags,
                                       QWidget* dueno, bool datos, const QString& campoExtra1,
                                       const QString& campoExtra2, bool modoDescripcion) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return;
  frmTag f(*db, dueno);
  // datos travels on as the numeric-key flag. This call must precede AgregarCamposAdicionales,
  // because it replaces the whole link and with it any extra fields.
  if (!f.PrepararDatos(campoClave, clave, tablaTags, datos)) return;
  f.ModoDescripcion(modoDescripcion);
  // The extras count only when both names and values are given; if they cannot be read the editor
  // does not open.
  if (!campoExtra1.isEmpty() && !campoExtra2.isEmpty() && !f.AgregarCamposAdicionales(campoExtra1, campoExtra2))
    return;
  f.exec();
}

bool ServiciosTagsCatalogo::ExisteRegistro(const QString& clave, const QString& campoClave, const QString& tablaTags,
                                           bool claveNumerica) {
  clsDB* db = Core::BaseDatosAplicacion();
  return db && AlmacenTags(*db).ExisteRegistro(clave, campoClave, tablaTags, claveNumerica);
}

void ServiciosTagsCatalogo::Instalar() {
  RegistroServicios::Instalar<ServiciosTags>(std::make_shared<ServiciosTagsCatalogo>());
}
