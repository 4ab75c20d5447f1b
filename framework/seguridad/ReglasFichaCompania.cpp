/*
 * Normalises and checks a company's data before it is stored. Validar works through the fields in
 * a fixed order and stops at the first problem, returning the field and the message to show; the
 * other functions are text rules.
 */
#include "seguridad/ReglasFichaCompania.h"

#include "companias/IdentificacionFiscalCompania.h"
#include "companias/PaisesCompania.h"
#include "texto/TablaCadenas.h"
#include "IInfoFiscalCliente.h"

// Removes inner spaces too: "j 123 45" becomes "J12345".
QString ReglasFichaCompania::NormalizarRIF(const QString& t) {
  QString r;
  for (QChar c : t)
    if (!c.isSpace()) r += c;
  return r.toUpper().trimmed();
}

// Only white space starts a new word: "LA CASA-AZUL" becomes "La Casa-azul".
QString ReglasFichaCompania::NombrePropio(const QString& t) {
  QString r = t.toLower();
  bool inicio = true;
  for (QChar& c : r) {
    if (c.isSpace()) {
      inicio = true;
    } else if (inicio) {
      c = c.toUpper();
      inicio = false;
    }
  }
  return r;
}

QString ReglasFichaCompania::NormalizarGrupo(const QString& t) {
  const QString g = t.trimmed();
  return g.isEmpty() ? QStringLiteral("Empresas") : g.left(15);
}

// Changes c in place as it goes, so after a failure the fields already checked stay normalised. A
// default Aviso means everything passed.
ReglasFichaCompania::Aviso ReglasFichaCompania::Validar(DatosCompaniaFicha& c, DatosSedeFicha* sede,
                                                        IInfoFiscalCliente* identidad) {
  const QString etiqueta = IdentificacionFiscalCompania::SinDosPuntos(
      identidad ? identidad->EtiquetaIdentificacionFiscal() : PaisesCompania::EtiquetaIdentificacionFiscal(c.idPais));
  const QString tituloRIF = QStringLiteral("Error de validación");
  c.Descripcion = NormalizarNombre(c.Descripcion);
  if (c.Descripcion.isEmpty()) {
    QString campo = TablaCadenas::zelVuzazir().texto(35016);
    campo.remove(u':');
    return {Campo::Descripcion, TablaCadenas::zelVuzazir().texto(10007) + campo, QString()};
  }
  c.Direccion = NormalizarDireccion(c.Direccion);
  if (c.Direccion.trimmed().isEmpty())
    return {Campo::Direccion, QStringLiteral("Favor introduzca un domicilio"), QString()};
  c.RIF = NormalizarRIF(c.RIF);
  if (c.RIF.isEmpty())
    return {Campo::RIF,
            QStringLiteral("Debe introducir un ") + etiqueta + QStringLiteral(" válido correspondiente a esta empresa"),
            tituloRIF};
  // Without a fiscal identity object, the number only has to be non-empty and Personeria keeps its
  // value.
  if (identidad) {
    const std::optional<QString> rif = IdentificacionFiscalCompania::Normalizar(*identidad, c.idPais, c.RIF);
    if (!rif) return {Campo::RIF, IdentificacionFiscalCompania::TextoNoReconocido(etiqueta), tituloRIF};
    c.RIF = *rif;
    c.Personeria = identidad->Personeria();
  }
  // Reached only when the company passed; a blank group becomes "Empresas".
  if (sede) sede->Grupo = NormalizarGrupo(sede->Grupo);
  return {};
}
