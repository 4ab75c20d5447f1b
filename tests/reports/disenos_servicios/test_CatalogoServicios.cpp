// Every service, commission and clinic design is laid out beside the
// program and binds exactly the columns its report's rows carry: run on a
// row of a table with just those columns, on each engine, it lays out.
#include "DisenosServiciosDePrueba.h"

#include <QSet>

using namespace disenos_servicios;

namespace {

// Both texts are read as Latin-1, so names are kept to plain characters.
struct Entrada {
  const char* diseno;
  const char* campos;  // the columns the report's rows carry, as its builder names them
};

// The list is compared with the design as a set, so a field added to a design, or a column dropped
// from it, needs the same change here. Adjacent literals are joined as they stand: each piece but
// the last must end in a space, or "cpoCLIENTE_RIF" and "cpoSERVICIO_CONCEPTO" become one unknown
// name. A name must not be repeated within an entry either, because the set would hide it but the
// table created from the list would have the column twice.
const Entrada kEntradas[] = {
    {"arpt1ListadoComisiones",
     "cpoUSUARIO cpoNOMBREPERSONAL cpoCOMISION cpoCODIGO cpoMONTOBASE cpoTIPOCOMISIONNOMBRECORTO cpoFECHA cpoDOCUMENTO"},
    {"arpt1ServiciosHoja",
     "cpo_CLIENTE_NOMBRE cpoCLIENTE_DIRECCION cpo_FECHA cpoDOCUMENTO_NUMERO cpoCLIENTE_TELEFONOS cpoCLIENTE_RIF "
     "cpoSERVICIO_CONCEPTO cpo_FECHA_I cpo_FECHA_F CodigoDia Referencia cpo_TotalServicio"},
    // The staff's commission columns come with the rows but the customer's
    // sheet prints none of them.
    {"arpt1SUBServiciosServicios",
     "cpoCODIGO cpoDETALLE_PRECIOTOTALNETO cpoDETALLE_CODIGOITEM cpoDETALLE_NOMBREITEMCONMARCA cpoDETALLE_CANTIDAD "
     "cpoDETALLE_PRECIOUNITARIO cpoDETALLE_DESCUENTOUNITARIO cpoDESCRIPCIONSERVICIO cpoPERSONAL_CODIGO_ROL"},
    {"arpt1SUBServiciosInsumos",
     "cpoCODIGO cpoDETALLE_CODIGOITEM cpoDETALLE_NOMBREITEMCONMARCA cpoDETALLE_CANTIDAD cpoPERSONAL_CODIGO_ROL"},
    {"arpt1ServiciosActividadPersonal",
     "cpoCODIGOPERSONAL cpoNOMBRE cpoDETALLE_CODIGOSERVICIO cpoPACIENTE cpoDETALLE_FECHASERVICIO cpoCODIGO "
     "cpoDESCRIPCIONITEM cpoCALCULADO cpoPRECIO cpoROL cpoMONTOPARTICIPACION cpoPORCENTAJECALCULADO cpoNUMEROCUOTA "
     "cpoCOSTOBASEINSUMOSLAB cpoFechaRecibo cpoFechaPagoComision cpoDETALLE_NUMEROFACTURA cpoDETALLE_FECHA "
     "cpoNumeroRecibo cpoCALCULADOPENDIENTE cpoROTULOTOTALPORPAGAR cpoROTULOTOTALPAGADO cpoCALCULADOPAGADO"},
    {"arpt1DetallesServicios",
     "cpoDETALLE_CODIGOSERVICIO cpoDETALLE_FECHA cpoDETALLE_NUMEROFACTURA cpoIDPACIENTE cpoCODIGO "
     "cpoDETALLE_NOMBREITEMCONMARCA cpoDETALLE_CANTIDAD cpoDETALLE_PRECIOTOTALNETO cpoDETALLE_BASE "
     "cpoDETALLE_COMISIONSERVIDORES cpoDETALLE_UTILIDAD cpoPCTSERV cpoPCTUTILIDAD cpoCOSTOBASEINSUMOS cpoCOSTOLAB "
     "cpoCostoBaseTDC cpoNUMEROCUOTA cpoDETALLE_CODIGOITEM"},
    {"arpt1DetallesServicioSoloPersonal",
     "cpoDETALLE_CODIGOSERVICIO cpoDETALLE_FECHA cpoDETALLE_NUMEROFACTURA cpoIDPACIENTE cpoCODIGO "
     "cpoDETALLE_NOMBREITEMCONMARCA cpoDETALLE_CANTIDAD cpoDETALLE_PRECIOTOTALNETO cpoDETALLE_BASE "
     "cpoDETALLE_COMISIONSERVIDORES cpoPCTSERV cpoCOSTOBASEINSUMOS cpoCOSTOLAB cpoCostoBaseTDC cpoNUMEROCUOTA "
     "cpoDETALLE_CODIGOITEM"},
    {"arpt1ServiciosListadoGeneral",
     "cpoCODIGOORDEN cpoFECHA cpoDESCRIPCIONCLIENTE cpoCODIGOCLIENTE cpoCODIGOVENTA cpoSERVICIOABIERTO "
     "cpoSERVICIOCERRADO cpoCODIGOPACIENTE cpoHISTORIA cpoCODIGOITEM cpoDESCRIPCIONITEM cpoDETALLESTOTAL cpoDETALLES"},
    {"arpt1ServiciosRelacionInsumos",
     "cpoCODIGOPERSONAL cpoNOMBRE cpoDETALLE_CODIGOSERVICIO cpoDETALLE_FECHA cpoDETALLE_NUMEROFACTURA "
     "cpoDETALLE_FECHASERVICIO cpoCODIGO cpoDETALLE_NOMBREITEMCONMARCA cpoINSUMO_CODIGO cpoINSUMO_DESCRIPCION "
     "cpoINSUMO_CANT cpoINSUMOS_COSTOTOTALESTIMADO cpoINSUMOS_COSTOTOTALDEFINITIVO cpoINSUMO_ESLAB"},
    {"arpt1PagoComision", "cpoNOMBREACTOR cpoCODIGO cpoFECHA cpoTIPOACTOR cpoMONTO cpoCOBRADOR cpoREALIZADOPOR"},
    {"arpt1SUBPagoComisionesServicios",
     "cpoDETALLE_CODIGOSERVICIO cpoPRECIO cpoDESCRIPCIONITEM cpoROL cpoPACIENTE cpoMONTOPARTICIPACION cpoCALCULADO "
     "cpoPORCENTAJECALCULADO cpoNUMEROCUOTA cpoFecha"},
    {"arpt1SubPagoBonificaciones", "cpoID cpoDescripcion cpoDetalles cpoMonto cpoTotal cpoCant cpoFecha"},
    {"arpt1ListadoPlantillasServicios",
     "cpoCodigoItemInstalacion cpoDescripcionItemInstalacion cpoOrdenInstalacion cpoEtiquetaInstalacion "
     "cpoRequeridoInstalacion cpoUnidadAreaInstalacion cpoCodigoItemDetalle cpoDescripcionItemDetalle "
     "cpoPrecioItemDetalle cpoCANTIDAD cpoCOSTOACTUAL"},
    {"arpt1ServicioHojaTendel",
     "cpo_CLIENTE_NOMBRE cpo_FECHA cpoCorrelativoPersonal cpoCLIENTE_TELEFONOS cpoSERVICIO_CONCEPTO "
     "cpoFORMADEPAGOINICIAL cpo_TotalServicioSinIVA cpo_CLIENTE_EMAIL cpoPersonaContacto "
     "cpoCLIENTE_REPRESENTANTE_FIRMA cpoFORMADEPAGORESTANTE cpoCODIGOPACIENTE cpoTIEMPOENTREGA cpoNombreVendedor "
     "cpoCARGOPERSONAL cpoPIEDOCUMENTO"},
    {"arpt1SubServiciosServiciosTendel",
     "cpoCODIGO cpoDETALLE_PRECIOTOTALNETOSINIVA cpoDETALLE_CODIGOITEM cpoDETALLE_NOMBREITEMCONMARCA "
     "cpoDESCRIPCIONSERVICIO cpoDETALLE_DimensionTexto cpoDETALLE_CANTIDAD"},
    {"arpt1SubServiciosServiciosTendel2",
     "cpoDETALLE_CODIGOITEM cpoDETALLE_NOMBREITEMCONMARCA cpoDESCRIPCIONSERVICIO cpoCODIGO "
     "cpoDETALLE_PRECIOTOTALNETOSINIVA cpoDETALLE_DimensionTexto cpoDETALLE_CANTIDAD cpoDETALLE_PRECIOUNITARIO "
     "cpoDETALLE_POSICION"},
    {"arpt1HistorialAsistenciaPacientes",
     "cpoTitular cpoPaciente cpoTelefonos cpoHistoria cpoUltimoServicio cpoPrimerServicio cpoNumeroServicios"},
    {"arpt1ServiciosHojaVisita",
     "cpo_CLIENTE_NOMBRE cpoCLIENTE_DIRECCION cpoDomicilioVisita cpoCODIGOSERVICIO cpoCLIENTE_TELEFONOS "
     "cpoCLIENTE_RIF cpoDescripcionEncabezadoServicio"},
    {"arpt1SUBOdontograma", "cpoCODIGOVENTA Pieza Estado TituloPieza"},
    {"arpt1HistoriaClinica01",
     "cpoNombrePaciente cpoIdentificacionPaciente cpoDireccionPaciente Telefonos Celular cpoFechaNacimientoPaciente "
     "cpoSexoPaciente cpoEdadPaciente EstadoCivil Ocupacion cpoNombreAcudiente cpoRIFAcudiente cpoTelefonosAcudiente "
     "CondicionSeguroPacienteTipoUsuario CondicionSeguroPacienteTipoUsuarioDescripcion CondicionSeguroPacienteEPS "
     "CondicionSeguroPacienteBeneficiario CondicionSeguroPacienteCotizante MotivoConsulta FamCancerSNN "
     "FamCardiopatiasSNN FamEnfHemorragicasSNN FamArtritisSNN FamDiabetesSNN FamEpilepsiaSNN FamEnfDermatologicasSNN "
     "FamAnomaliasCongenitasSNN FamEnfMentalSNN FamTBCSNN FamAlergiasSNN FamTomaMedicamentosSNN FamObservaciones "
     "PerHospitalizacion PerEpilepsia PerCirugias PerEnfDermatologica PerCardiopatias PerEnfGastroIntestinal "
     "PerHiperTension PerInmunodeficiencias PerCancer PerEnfRespiratorias PerEnfHepaticas PerEnfEndocrinas "
     "PerAlergias PerIngestMedicamentos PerArtritisReumatoidea PerSisNervioso PerDiscrasiaSanguinea PerEmbarazo "
     "PerDiabetes PerFiebreReumatica PerOtros PerObservaciones ExFisPresionArterial ExFisTemp ExFisRespiracion "
     "ExFisPulso ExOralLabios ExOralPisoDeBoca ExOralLengua ExOralCarrillos ExOralPaladar ExOralFrenillos "
     "ExOralGlandulas ExOralATM ExOralMucosaOral ExOralMaxilares ExOralEncias ExOralBruxismo ExOralOclusion "
     "ExOralHabitos ExOralObservaciones ExPerioEncia ExPerioExudado ExPerioCalculo ExPerioMovilidad "
     "ExPerioSangrado ExPerioHalitosis ExPerioObservaciones ExCraSimetriaFacial ExCraCompLabial ExCraPerfil "
     "ExCraAbrasion ExCraApinamiento ExCraDiastesmas ExCraNormal ExCraErosion ExCraTipoMordida "
     "ExCraRuidosArticulares ExCraObservaciones ExRadiografico Diagnostico PlanTratamiento Modificaciones"},
};

// Empty parts are skipped, so a doubled or trailing space does not produce a column without a
// name.
QStringList campos(const Entrada& e) { return QString::fromLatin1(e.campos).split(u' ', Qt::SkipEmptyParts); }

// Every column the design reads: bound fields, summaries, group columns.
QSet<QString> enlazados(const DisenoReporte& d) {
  // A set, because a column may be used by several controls and sections and needs to be carried
  // only once. Names keep the spelling of the design, since the comparison is meant to notice a
  // difference in case.
  QSet<QString> r;
  for (const auto& s : d.secciones) {
    // An empty name means the section does not group, so it adds nothing; the controls' columns
    // follow the same rule.
    if (!s.campoGrupo.isEmpty()) r.insert(s.campoGrupo);
    for (const auto& c : s.controles) {
      if (!c.campo.isEmpty()) r.insert(c.campo);
      // A summary can depend on a second column besides the one it is bound to. Leaving it out
      // would let a design need a column that its rows do not carry.
      if (!c.resumen.campoDistinto.isEmpty()) r.insert(c.resumen.campoDistinto);
    }
  }
  return r;
}

// Adds nothing to the fixture, but gives these tests a suite name of their own, so they are
// instantiated for the engines apart from other suites built on the same base.
class CatalogoServicios : public DisenosServicios {};

// Takes each entry through the whole path: read the design, validate it, compare its columns,
// create a table of just those columns with one row, and lay it out. Expectations let the
// remaining checks go on, while a fatal assertion ends the loop, so the entries after it are not
// tried in that run.
TEST_P(CatalogoServicios, CadaDisenoEnlazaLasColumnasDeSuReporteYSeCorreSobreEllas) {
  int n = 0;
  for (const auto& e : kEntradas) {
    const QString nombre = QString::fromLatin1(e.diseno);
    // Names the design in each failure message, as all entries share the same lines.
    SCOPED_TRACE(e.diseno);
    auto d = leer(nombre);
    // Fatal because the pointer is dereferenced from here on.
    ASSERT_TRUE(d);
    // The name stored inside the design must be the same as that of the file it was read from,
    // case included.
    EXPECT_EQ(d->nombre, nombre);
    QString error;
    EXPECT_TRUE(d->Validar(error)) << error.toStdString();
    const QStringList columnas = campos(e);
    const QSet<QString> esperadas(columnas.begin(), columnas.end());
    // Names exactly as the rows carry them: a column of another spelling
    // would be missing on a case-sensitive engine's rows.
    EXPECT_EQ(enlazados(*d), esperadas);
    // Each design in the list must have a control of this name.
    EXPECT_NE(d->Control(QStringLiteral("DataControl1")), nullptr);

    // The tables of one run share a database, so each entry gets its own: T1 for the first, T2 for
    // the second.
    const QString t = QStringLiteral("T%1").arg(++n);
    QStringList definicion;
    QVariantList valores;
    for (const QString& c : columnas) {
      // One type and one value serve for all columns: "1" can be shown as text and also read as a
      // number where a field is added up. The first entry gives a table of eight TEXT columns with
      // a single row of ones.
      definicion << c + QStringLiteral(" TEXT");
      valores << QStringLiteral("1");
    }
    // The row is bound by position, which works because names and values were added in the same
    // pass. Both steps come before the query, as the recordset is opened on what the table holds.
    tabla(t, definicion);
    fila(t, valores);
    // The report receives the same design object that was checked, so the checks above see it as
    // it was read, before a run has touched it.
    ReporteGrafico r(d);
    // Selecting everything returns just the listed columns, so the design runs with nothing extra
    // that could hide a missing one.
    r.FijarDatos(datos(QStringLiteral("SELECT * FROM %1").arg(t)));
    // The error text is recorded inside correr; the assertion here only prevents reading the
    // document of a run that failed.
    ASSERT_TRUE(correr(r));
    // A single row is enough to require a page; what is printed on it is not examined here.
    EXPECT_GE(r.Documento().paginas.size(), 1);
  }
}

// A TEST_P has to be instantiated with its parameters before it runs, and the suite named here
// must be the one used in the tests above.
VELMORA_EN_CADA_MOTOR(CatalogoServicios);

}  // namespace
