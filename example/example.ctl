#V330.0.0
# File written by GUI version 3.3.7 for QV version 3.30
#C Example model shipped with the editor: natural mortality, growth and
#C maturity by gender, Beverton-Holt recruitment, logistic and dome-shaped
#C size selectivity.
#_data_and_control_files: example.dat // example.ctl
#
0 #  0 means do not read wtatage.qv; 1 means read and use wtatage.qv and also read and use growth parameters
1 #_N_Growth_Patterns
1 #_N_platoons_Within_GrowthPattern 
#_Cond 1 #_Morph_between/within_stdev_ratio (no read if N_morphs=1)
#_Cond 1 # vector_Morphdist_(-1_in_first_val_gives_normal_approx)
#
4 # recr_dist_method for parameters:  1=like 3.24; 2=main effects for GP, Settle timing, Area; 3=each Settle entity; 4=none when N_GP*Nsettle*pop==1
1 # Recruitment: 1=global; 2=by area (future option)
1 # number of recruitment settlement assignments 
#_COND 1 # year_x_area_x_settlement_event interaction requested (only for recr_dist_method=1)
#GPat month area age (for each settlement assignment)
 1 1 1 0
#
#_Cond 0 #_N_movement_definitions goes here if N_areas > 1
#_Cond 1.0 # first age that moves (real age at begin of season, not integer) also cond on do_migration>0
#_Cond 1 1 1 2 4 10 # example move definition for seas=1, morph=1, source=1 dest=2, age1=4, age2=10
#
0 #_N_block_Patterns
#_Cond 0 #_N_blocks_per_pattern 
# begin and end years of blocks
#
# controls for all timevary parameters 
1 #_env/block/dev_adjust_method for all time-vary parms (1=warn relative to base parm bounds; 3=no bound check)
1 # 0 means to autogenerate time-varying parameters; 1 means to read each time-varying parameter line
#
# setup for M, growth, maturity, fecundity, recruitment distibution, movement 
#
0 #_natM_type:_0=1Parm; 1=N_breakpoints;_2=Lorenzen;_3=agespecific;_4=agespec_withseasinterpolate
  #_no additional input for selected M option; read 1P per morph
1 # GrowthModel: 1=vonBert with L1&L2; 2=Richards with L1&L2; 3=age_specific_K; 4=not implemented
1 #_Growth_Age_for_L1
12 #_Growth_Age_for_L2 (999 to use as Linf)
0.2 #_exponential decay for growth above maxage (fixed at 0.2 in 3.24; value should approx initial Z; -999 replicates 3.24)
0 #_placeholder for future growth feature
0 #_SD_add_to_LAA (set to 0.1 for DE2 V1.x compatibility)
0 #_CV_Growth_Pattern:  0 CV=f(LAA); 1 CV=F(A); 2 SD=F(LAA); 3 SD=F(A); 4 logSD=F(A)
1 #_maturity_option:  1=length logistic; 2=age logistic; 3=read age-maturity matrix by growth_pattern; 4=read age-fecundity; 5=read fec and wt from wtatage.qv
#_placeholder for empirical age-maturity by growth pattern
2 #_First_Mature_Age
1 #_fecundity option:(1)eggs=Wt*(a+b*Wt);(2)eggs=a*L^b;(3)eggs=a*Wt^b; (4)eggs=a+b*L; (5)eggs=a+b*W
0 #_hermaphroditism option:  0=none; 1=female-to-male age-specific fxn; -1=male-to-female age-specific fxn
1 #_parameter_offset_approach (1=none, 2= M, G, CV_G as offset from female-GP1, 3=like DE2 V1.x)
#
#_growth_parms
#_ LO HI INIT PRIOR PR_SD PR_type PHASE env_var&link dev_link dev_minyr dev_maxyr dev_PH Block Block_Fxn
 0.05 0.4 0.2 0.2 0.1 0 -3 0 0 0 0 0 0 0 # NatM_p_1_Fem_GP_1
 5 30 16 16 10 0 2 0 0 0 0 0 0 0 # L_at_Amin_Fem_GP_1
 40 100 70 70 10 0 3 0 0 0 0 0 0 0 # L_at_Amax_Fem_GP_1
 0.05 0.5 0.18 0.18 0.8 0 3 0 0 0 0 0 0 0 # VonBert_K_Fem_GP_1
 0.03 0.3 0.12 0.12 0.8 0 -3 0 0 0 0 0 0 0 # CV_young_Fem_GP_1
 0.03 0.3 0.08 0.08 0.8 0 -3 0 0 0 0 0 0 0 # CV_old_Fem_GP_1
 0 1 1.2e-05 1.2e-05 0.8 0 -3 0 0 0 0 0 0 0 # Wtlen_1_Fem
 2 4 3.05 3.05 0.8 0 -3 0 0 0 0 0 0 0 # Wtlen_2_Fem
 20 60 42 42 0.8 0 -3 0 0 0 0 0 0 0 # Mat50%_Fem
 -3 3 -0.3 -0.3 0.8 0 -3 0 0 0 0 0 0 0 # Mat_slope_Fem
 -3 3 1 1 0.8 0 -3 0 0 0 0 0 0 0 # Eggs/kg_inter_Fem
 -3 3 0 0 0.8 0 -3 0 0 0 0 0 0 0 # Eggs/kg_slope_wt_Fem
 0.05 0.4 0.22 0.22 0.1 0 -3 0 0 0 0 0 0 0 # NatM_p_1_Mal_GP_1
 5 30 15 15 10 0 2 0 0 0 0 0 0 0 # L_at_Amin_Mal_GP_1
 35 90 60 60 10 0 3 0 0 0 0 0 0 0 # L_at_Amax_Mal_GP_1
 0.05 0.5 0.22 0.22 0.8 0 3 0 0 0 0 0 0 0 # VonBert_K_Mal_GP_1
 0.03 0.3 0.12 0.12 0.8 0 -3 0 0 0 0 0 0 0 # CV_young_Mal_GP_1
 0.03 0.3 0.08 0.08 0.8 0 -3 0 0 0 0 0 0 0 # CV_old_Mal_GP_1
 0 1 1.2e-05 1.2e-05 0.8 0 -3 0 0 0 0 0 0 0 # Wtlen_1_Mal
 2 4 3.05 3.05 0.8 0 -3 0 0 0 0 0 0 0 # Wtlen_2_Mal
 0 0 0 0 0 0 -4 0 0 0 0 0 0 0 # RecrDist_GP_1
 0 0 0 0 0 0 -4 0 0 0 0 0 0 0 # RecrDist_Area_1
 0 0 0 0 0 0 -4 0 0 0 0 0 0 0 # RecrDist_Bseas_1
 0 1 1 1 1 0 -4 0 0 0 0 0 0 0 # CohortGrowDev
 0.000001 0.999999 0.5 0.5 0.5 0 -99 0 0 0 0 0 0 0 # FracFemale_GP_1
#
# timevary MG parameters 
#_ LO HI INIT PRIOR PR_SD PR_type PHASE
#_Cond -2 2 0 0 -1 99 -2 #_placeholder when no time-vary parameters
# info on dev vectors created for MGparms are reported with other devs after tag parameter section 
#
#_seasonal_effects_on_biology_parms
 0 0 0 0 0 0 0 0 0 0 #_femwtlen1,femwtlen2,mat1,mat2,fec1,fec2,Malewtlen1,malewtlen2,L1,K
#_ LO HI INIT PRIOR PR_SD PR_type PHASE
#_Cond -2 2 0 0 -1 99 -2 #_placeholder when no seasonal MG parameters
#
#_Spawner-Recruitment
3 #_SR_function: 2=Ricker; 3=std_B-H; 4=SCAA; 5=Hockey; 6=B-H_flattop; 7=survival_3Parm; 8=Shepard_3Parm
0 # 0/1 to use steepness in initial equ recruitment calculation
0 # future feature:  0/1 to make realized sigmaR a function of SR curvature
#_ LO HI INIT PRIOR PR_SD PR_type PHASE env-var use_dev dev_mnyr dev_mxyr dev_PH Block Blk_Fxn  #  parm_name
   3   15    8    8   10    0    1    0    0    0    0    0    0    0 # SR_LN(R0)
 0.2    1 0.75 0.75  0.1    0   -4    0    0    0    0    0    0    0 # SR_BH_steep
   0    2  0.6  0.6  0.8    0   -4    0    0    0    0    0    0    0 # SR_sigmaR
  -5    5    0    0    1    0   -4    0    0    0    0    0    0    0 # SR_regime
   0    0    0    0    0    0  -99    0    0    0    0    0    0    0 # SR_autocorr
#Next are short parm lines, if requested, for time-vary params
#_ LO HI INIT PRIOR PR_SD PR_type PHASE  #  parm_name
1 #_do_recdev:  0=none; 1=devvector; 2=simple deviations
1990 # first year of main recr_devs; early devs can preceed this era
2016 # last year of main recr_devs; forecast devs start in following year
3 #_recdev phase 
1 # (0/1) to read 13 advanced options
 0 #_recdev_early_start (0=none; neg value makes relative to recdev_start)
 -4 #_recdev_early_phase
 0 #_forecast_recruitment phase (incl. late recr) (0 value resets to maxphase+1)
 1 #_lambda for Fcast_recr_like occurring before endyr+1
 1988 #_last_early_yr_nobias_adj_in_MPD
 1995 #_first_yr_fullbias_adj_in_MPD
 2015 #_last_yr_fullbias_adj_in_MPD
 2018 #_first_recent_yr_nobias_adj_in_MPD
 0.8 #_max_bias_adj_in_MPD (-1 to override ramp and set biasadj=1.0 for all estimated recdevs)
 0 #_period of cycles in recruitment (N parms read below)
 -5 #_min rec_dev
 5 #_max rec_dev
 0 #_read recdevs
#_end of advanced SR options
#
#_placeholder for full parameter lines for recruitment cycles
# read specified recr devs
#_Yr Input_value
#

#Fishing Mortality info 
0.3 # F ballpark
-2001 # F ballpark year (neg value to disable)
3 # F_Method: 1=Pope; 2=instan. F; 3=hybrid (hybrid is recommended)
2.9 # max F or harvest rate, depends on F_Method
# no additional F input needed for Fmethod 1
# if Fmethod=2; read overall start F value; overall phase; N detailed inputs to read
# if Fmethod=3; read N iterations for tuning for Fmethod 3
4 # N iterations for tuning F in hybrid method (recommend 3 to 7)
# Fleet Year Seas F_value se phase (for detailed setup of F_Method=2)
#
#_initial_F_parms; count = 0
#_ LO HI INIT PRIOR PR_SD PR_type PHASE
# 

#_Q_setup
#_fleet   link link_info extra_se biasadj float # fleetname
      3      1      0      0      0      0  #  SURVEY
  -9999      0      0      0      0      0  #  terminator
#
#_Q_parms(if_any);Qunits_are_ln(q)
# LO HI INIT PRIOR PR_SD PR_type PHASE env-var use_dev dev_mnyr dev_mxyr dev_PH Block Blk_Fxn # parm_name
 -15   15   -1   0   1   0   1   0   0   0   0   0   0   0  #  LnQ_base_SURVEY(3)
# timevary Q parameters
#_      LO        HI      INIT     PRIOR   PR_SD  PR_type      PHASE
# info on dev vectors created for Q parms are reported with other devs after tag parameter section 
#
#_size_selex_types
#discard_options:_0=none;_1=define_retention;_2=retention&mortality;_3=all_discarded_dead
#_Pattern Discard Male Special
 24 0 0 0 # 1 TRAWL
 1 0 0 0 # 2 LONGLINE
 1 0 0 0 # 3 SURVEY
#
#_age_selex_types
#_Pattern Discard Male Special
 10 0 0 0 # 1 TRAWL
 10 0 0 0 # 2 LONGLINE
 10 0 0 0 # 3 SURVEY
#
#_ LO   HI   INIT  PRIOR PR_SD PR_type PHASE env-var use_dev dev_mnyr dev_mxyr dev_PH Block Blk_Fxn # parm_name
    15     80     42     42      5      0      2      0      0      0      0      0      0      0 # SizeSel_P1_TRAWL(1)
    -6      4     -3     -3      5      0      3      0      0      0      0      0      0      0 # SizeSel_P2_TRAWL(1)
    -1      9    4.5    4.5      5      0      3      0      0      0      0      0      0      0 # SizeSel_P3_TRAWL(1)
    -1      9      5      5      5      0      3      0      0      0      0      0      0      0 # SizeSel_P4_TRAWL(1)
  -999      9   -999   -999      5      0     -4      0      0      0      0      0      0      0 # SizeSel_P5_TRAWL(1)
  -999      9   -999   -999      5      0     -4      0      0      0      0      0      0      0 # SizeSel_P6_TRAWL(1)
    15     90     55     55      5      0      2      0      0      0      0      0      0      0 # SizeSel_P1_LONGLINE(2)
   0.1     30      8      8      5      0      3      0      0      0      0      0      0      0 # SizeSel_P2_LONGLINE(2)
    10     60     25     25      5      0      2      0      0      0      0      0      0      0 # SizeSel_P1_SURVEY(3)
   0.1     30      6      6      5      0      3      0      0      0      0      0      0      0 # SizeSel_P2_SURVEY(3)
# timevary selex parameters
#_   LO       HI     INIT    PRIOR    PR_SD    PR_type  PHASE
# info on dev vectors created for selex parms are reported with other devs after tag parameter section 
#
# Tag loss and Tag reporting parameters go next
0 # TG_custom:  0=no read; 1=read if tags exist
#_Cond -6 6 1 1 2 0.01 -4 0 0 0 0 0 0 0  #_placeholder if no parameters
#
# Input variance adjustments factors: 
 #_1=add_to_survey_CV
 #_2=add_to_discard_stddev
 #_3=add_to_bodywt_CV
 #_4=mult_by_lencomp_N
 #_5=mult_by_agecomp_N
 #_6=mult_by_size-at-age_N
 #_7=mult_by_generalized_sizecomp
#_Factor  Fleet  Value
    4    1    0.5  #_mult_by_lencomp_N
    5    1    0.8  #_mult_by_agecomp_N
 -9999    1     0  # terminator
#
4 #_maxlambdaphase
1 #_sd_offset
# read 1 changes to default Lambdas (default value is 1.0)
# Like_comp codes:  1=surv; 2=disc; 3=mnwt; 4=length; 5=age; 6=SizeFreq; 7=sizeage; 8=catch; 9=init_equ_catch; 
# 10=recrdev; 11=parm_prior; 12=parm_dev; 13=CrashPen; 14=Morphcomp; 15=Tag-comp; 16=Tag-negbin; 17=F_ballpark
#like_comp  fleet  phase  value  sizefreq_method
 1 3 1 1 1
 -9999  1  1  1  1  # terminator
0 # (0/1) read specs for more stddev reporting 
#_Cond_0 # 0 1 -1 5 1 5 1 -1 5 # placeholder for selex type, len/age, year, N selex bins, Growth pattern, N growth ages, NatAge_area(-1 for all), NatAge_yr, N Natages
#_Cond_0 # placeholder for vector of selex bins to be reported
#_Cond_0 # placeholder for vector of growth ages to be reported
#_Cond_0 # placeholder for vector of NatAges ages to be reported
999

