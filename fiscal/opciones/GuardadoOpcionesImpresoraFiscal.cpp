#include "opciones/GuardadoOpcionesImpresoraFiscal.h"

#include "opciones/CambioClaveCFDI.h"

using Falla = GuardadoOpcionesImpresoraFiscal::Falla;

Falla GuardadoOpcionesImpresoraFiscal::Revisar(const ConfiguracionImpresoraFiscal& c, const FirmaCFDI& f) {
  if (c.Tipo != ConfiguracionImpresoraFiscal::kTipoCFDI) return Falla::Ninguna;
  if (f.ArchivoCER.isEmpty() != f.ArchivoKEY.isEmpty()) return Falla::FaltaUnArchivo;
  if (DecidirCambioClaveCFDI(f.Clave, f.ClaveRepetida) == CambioClaveCFDI::NoCoinciden) return Falla::ClavesDistintas;
  if (c.CFDICalle.trimmed().isEmpty()) return Falla::FaltaCalle;
  if (c.CFDIRegimen.trimmed().isEmpty()) return Falla::FaltaRegimen;
  if (c.CFDICodigoPostal.trimmed().isEmpty()) return Falla::FaltaCodigoPostal;
  if (c.CFDIEstado.trimmed().isEmpty()) return Falla::FaltaEstado;
  return Falla::Ninguna;
}

QString GuardadoOpcionesImpresoraFiscal::TextoFalla(Falla f) {
  switch (f) {
    case Falla::Ninguna: return {};
    case Falla::FaltaUnArchivo: return QStringLiteral("Debe seleccionar ambos archivos: El archivo .CER  y el archivo .KEY");
    case Falla::ClavesDistintas: return QStringLiteral("Las contraseñas de la firma electrónica no coinciden");
    case Falla::FaltaCalle: return QStringLiteral("Se requiere un valor el campo \"Calle\"");
    case Falla::FaltaRegimen: return QStringLiteral("Se requiere un valor el campo \"Regimen Fiscal\"");
    case Falla::FaltaCodigoPostal: return QStringLiteral("Se requiere un valor el campo \"Código Postal\"");
    case Falla::FaltaEstado: return QStringLiteral("Se requiere un valor el campo \"Estado\"");
    case Falla::Escritura: return QStringLiteral("No se pudieron guardar los parámetros de la impresora fiscal.");
  }
  return {};
}

GuardadoOpcionesImpresoraFiscal::Resultado GuardadoOpcionesImpresoraFiscal::Guardar(ConfiguracionImpresoraFiscal& c,
                                                                                    const FirmaCFDI& f,
                                                                                    clsZelVuzazir& zel,
                                                                                    clsOpcionManager& opciones,
                                                                                    clsDB* db) {
  Resultado r;
  if (c.Tipo == ConfiguracionImpresoraFiscal::kTipoCola) c.Compartir = false;
  r.falla = Revisar(c, f);
  if (r.falla != Falla::Ninguna) return r;
  c.Normalizar();
  if (!c.Guardar(zel, opciones, db)) {
    r.falla = Falla::Escritura;
    return r;
  }
  if (c.Tipo != ConfiguracionImpresoraFiscal::kTipoCFDI) return r;
  if (!f.ArchivoCER.isEmpty()) {
    if (!ConfiguracionImpresoraFiscal::GuardarArchivoCFDI(QStringLiteral("CFDI_CER"), f.ArchivoCER) ||
        !ConfiguracionImpresoraFiscal::GuardarArchivoCFDI(QStringLiteral("CFDI_KEY"), f.ArchivoKEY)) {
      r.falla = Falla::Escritura;
      return r;
    }
    r.ArchivosGuardados = true;
  }
  if (DecidirCambioClaveCFDI(f.Clave, f.ClaveRepetida) == CambioClaveCFDI::Cambiar) {
    if (!ConfiguracionImpresoraFiscal::GuardarClaveCFDI(f.Clave)) {
      r.falla = Falla::Escritura;
      return r;
    }
    r.ClaveGuardada = true;
  }
  return r;
}
